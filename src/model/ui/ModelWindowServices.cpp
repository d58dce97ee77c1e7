// Connects the traffic model's seams to the window library: bitmaps and the alert notifier.
#include "model/ui/ModelWindowServices.h"

#include "model/AlertNotifier.h"
#include "model/PictureLoader.h"
#include "model/ui/BitmapPictureLoader.h"
#include "model/ui/WindowAlertNotifier.h"

namespace
{
BitmapPictureLoader s_bitmapLoader;
}

void InstallModelWindowServices()
{
    PictureLoader::Install(&s_bitmapLoader);
    InstallAlertNotifierFactory([](wxWindow* parent) -> std::unique_ptr<AlertNotifier> {
        return std::make_unique<WindowAlertNotifier>(parent);
    });
}

void RemoveModelWindowServices()
{
    InstallAlertNotifierFactory(AlertNotifierFactory());
    PictureLoader::Install(nullptr);
}
