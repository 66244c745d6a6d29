#include "page_text.h"

#include "layout.h"
#include "page_notices.h"
#include "verdict_announcement.h"

namespace abitur::web {

std::string pageText() {
    std::string text;
    for (const layout::LayoutRecord& r : layout::kLayout) {
        if (r.kind != layout::Kind::window) {
            text += std::string(r.caption) + "\n";
        }
    }
    text += std::string(kForgottenNotice) + "\n" + std::string(kNeedsScriptNotice) + "\n";
    // The sentences screen readers hear: every rule turning either way, every count of rules.
    CheckResult none;
    CheckResult some;
    for (bool CheckResult::*verdict : kRuleVerdicts) {
        some.*verdict = true;
        text += view::verdictAnnouncement(none, some) + "\n" +
                view::verdictAnnouncement(some, none) + "\n";
    }
    return text;
}

}  // namespace abitur::web
