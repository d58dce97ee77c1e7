// GlobeLayers: the one list of what a globe frame draws and does, in its order, registered when the view is built.
#pragma once

class GlobeLayerStack;

// Adds every layer and step of a frame to the view's stack, in drawing order.
void RegisterGlobeLayers(GlobeLayerStack& layers);
