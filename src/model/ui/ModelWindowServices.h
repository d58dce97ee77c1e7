// Connects the traffic model's seams to the window library: bitmaps and the alert notifier.
#pragma once

// Call once at start-up, before the aircraft lists are built, and keep it for the
// whole run: the lists then load their pictures as bitmaps and raise real alerts.
void InstallModelWindowServices();
// Back to the core's defaults (no pictures, silent alerts); after the lists are gone.
void RemoveModelWindowServices();
