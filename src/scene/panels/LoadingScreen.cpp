/*
 * Builds the loading screen under a canvas: full-screen pictures, a bubble for text, and a
 * progress bar with its percentage on top. The bar and the label are handed to LoadingPercentage,
 * and a change of the bar's value calls back into it, so code that moves the bar need not touch
 * the label. The caller gets pointers to the parts.
 */
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "save/LoadingPercentage.h"
#include "save/SaveFileHandler.h"
#include "scene/Theme.h"
#include "scene/panels/Panels.h"

namespace delvari {

using namespace theme;

LoadingScreenParts BuildLoadingScreen(pf::Object& canvas, SaveFileHandler& hub,
                                      LoadingPercentage& percentage) {
    auto& screen = Node(canvas, "panel_Loading", Fill());
    auto& backdrop = Frame(screen, "Backdrop", "", Fill(), night);
    backdrop.type = pf::Image::Type::Simple;
    Picture(screen, "Illustration", "ui/loading_bg", Fill()).preserveAspect = false;
    Picture(screen, "Title", "ui/title", At({0.5f, 1}, {0, -262}, {320, 140}));

    auto& banner = Frame(screen, "LoadingBanner", "ui/bubble", At({0.5f, 0}, {0, 190}, {330, 56}));
    auto& text = Text(banner.object(), "LoadingText", "", Fill(8), 18);

    auto& bar = Bar(screen, "LoadingBar", At({0.5f, 0}, {0, 128}, {280, 34}), gold, 100);
    auto& percent = Text(bar.object(), "Percentage", "0%", Fill(), 20, cream);

    // These three are set before the handler below is added, so the first change of value already
    // finds them in place.
    percentage.fileAccess = &hub;
    percentage.loadingBar = &bar;
    percentage.percentageText = &percent;
    bar.onValueChanged.Add(
        [p = pf::Ref<LoadingPercentage>(&percentage)](float) { p->UpdatePercentageText(); });
    return {&screen, &text, &bar, &banner.object()};
}

} // namespace delvari
