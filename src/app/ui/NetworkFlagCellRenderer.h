// The network grid's cell renderer: draws exactly as the aircraft grid's does.
#pragma once
#include "app/ui/FlagCellRenderer.h"

class NetworkFlagCellRenderer : public FlagCellRenderer
{
public:
    using FlagCellRenderer::FlagCellRenderer;
    ~NetworkFlagCellRenderer() override = default;
};
