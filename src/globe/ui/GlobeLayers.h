// GlobeLayers: the one list of the layers the globe view draws, registered when the view is built.
#pragma once

class GLScreen;

// Adds every layer to the view's stack. Set-up runs in this registration order (the
// star and compass pictures before the tiles); drawing follows the stages.
void RegisterGlobeLayers(GLScreen& view);
