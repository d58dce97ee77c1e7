// The receiver mode key and the receiver-related run-time fields.
#pragma once
#include <cstdint>
#include "config/ConfigTable.h"

class wxFileConfig;

class ReceiverModeSettings
{
public:
    ReceiverModeSettings() { ReceiverModeRows().SetDefaults(); }
    ConfigTable ReceiverModeRows();
    void Load();
    // Writes "ReceiverMode" (no flush).
    void Save();

    wxFileConfig* m_config = nullptr;
    int32_t ReceiverMode{}; // 0 Mobile, 1 Fixed Site; other numbers stay as read
    bool m_applyReceiverMode = false;
    bool m_clearAircraftList = false;
    int32_t m_firmwareVersion[4] = {0, 0, 0, 0}; // major, minor, patch, build
};
