// What an alert does on the desktop (notice, sound, taskbar flash), behind one narrow interface.
#include "model/AlertNotifier.h"

#include <mutex>

namespace
{

// Without a window library an alert still marks its row; it just has no desktop effects.
class SilentAlertNotifier : public AlertNotifier
{
public:
    bool LoadSound(const wxString&) override { return true; }
    void ReportSoundNotLoaded() override {}
    void FlashTaskbar() override {}
    void PlaySound() override {}
    void ShowNotice(const wxString&, const wxString&, const wxString&) override {}
    void CloseNotice() override {}
};

std::mutex s_factoryMutex;
AlertNotifierFactory s_factory;

} // namespace

void InstallAlertNotifierFactory(AlertNotifierFactory factory)
{
    std::lock_guard<std::mutex> lock(s_factoryMutex);
    s_factory = std::move(factory);
}

std::unique_ptr<AlertNotifier> MakeAlertNotifier(wxWindow* parent)
{
    AlertNotifierFactory factory;
    {
        std::lock_guard<std::mutex> lock(s_factoryMutex);
        factory = s_factory;
    }
    std::unique_ptr<AlertNotifier> notifier;
    if (factory)
        notifier = factory(parent);
    if (!notifier)
        notifier = std::make_unique<SilentAlertNotifier>();
    return notifier;
}
