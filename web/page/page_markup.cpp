#include "page_markup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "accessible_names.h"
#include "html_escape.h"
#include "page_arrangements.h"
#include "page_button_name.h"
#include "page_label_fitting.h"
#include "page_notices.h"
#include "touch_layout.h"
#include "window_controller.h"

namespace abitur::web {

namespace {

using layout::Kind;
using layout::LayoutRecord;

// The renamed subset of Liberation Sans that the shell embeds: the metrics of Arial, as the
// window was laid out with.
constexpr std::string_view kFontFamily = "'Abiturwahl Sans', 'Liberation Sans', Arial, sans-serif";

// The label that titles the window, and so the page.
constexpr std::string_view kHeading = "Label1";

// The word with a soft hyphen at each syllable break the touch arrangement knows for it; the
// designed window's style ignores them (hyphens: none), the touch arrangement breaks there.
std::string withSyllables(std::string_view word) {
    std::string text = escaped(word);
    for (const layout::touch::Syllables& s : layout::touch::kSyllables) {
        const std::size_t at = text.find(s.word);
        if (at != std::string::npos) {
            std::string marked(s.marked);
            for (std::size_t bar = marked.find('|'); bar != std::string::npos;
                 bar = marked.find('|', bar)) {
                marked.replace(bar, 1, "\u00AD");
            }
            text.replace(at, s.word.size(), marked);
        }
    }
    return text;
}

// A label's text breaks only at blanks and after hyphens, as on the desktop: a word with slashes
// ("EvR/Psy/Rkd/Wil") is kept whole, where Firefox would otherwise break it after a slash.
std::string labelText(std::string_view caption) {
    std::string text;
    while (!caption.empty()) {
        const std::size_t end = std::min(caption.find(' '), caption.size());
        const std::string_view word = caption.substr(0, end);
        text += word.find('/') == std::string_view::npos
                    ? withSyllables(word)
                    : "<span class=\"word\">" + escaped(word) + "</span>";
        if (end < caption.size()) {
            text += ' ';
        }
        caption.remove_prefix(std::min(end + 1, caption.size()));
    }
    return text;
}

std::string px(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + "px";
}

// A record's font; a record without a font of its own keeps its parent's.
std::string fontStyle(const layout::FontSpec& font) {
    if (font.height == 0) {
        return {};
    }
    std::string style = "font-size:" + fontSize(-font.height) +
                        ";font-weight:" + (font.bold ? "bold" : "normal") + ";";
    if (font.colour != layout::DesignColour::unset) {
        style += "color:" + cssColour(layout::designColour(font.colour)) + ";";
    }
    return style;
}

std::string boxStyle(std::size_t index) {
    const LayoutRecord& r = layout::kLayout[index];
    std::string style = "left:" + px(r.left) + ";top:" + px(r.top) +
                        ";z-index:" + std::to_string(layout::stackLevel(index)) + ";";
    if (r.kind == Kind::label) {
        // A label laid out for one line widens to its text rather than breaking it; a wrapped
        // label keeps its width. Blanks are kept as laid out. Its height follows its text.
        const bool oneLine = designedLines(r) == 1;
        // A wrapped label whose text would need more lines is drawn narrower, from its left edge.
        const int stretch = oneLine || !r.wordWrap ? 100 : labelStretch(r);
        style += std::string("white-space:") + (oneLine || !r.wordWrap ? "pre" : "pre-wrap") + ";" +
                 (oneLine ? "min-width:" : "width:") + px(r.width * 100.0 / stretch) +
                 ";min-height:" + px(r.height) + ";";
        if (stretch != 100) {
            style +=
                "transform-origin:0 0;transform:scaleX(" + std::to_string(stretch / 100.0) + ");";
        }
    } else {
        style += "width:" + px(r.width) + ";height:" + px(r.height) + ";";
    }
    if (r.kind == Kind::panel) {
        style += "background-color:" + cssColour(shownColour(r)) + ";";
    }
    if (r.kind == Kind::picture) {
        // Stretched pictures fill their box, proportional ones keep their aspect; both start at
        // the box's top-left corner, and where they leave it uncovered the parent shows through.
        style += std::string("background-size:") +
                 (!r.stretch ? "auto" : (r.proportional ? "contain" : "100% 100%")) + ";";
    }
    return style + fontStyle(r.font);
}

// The attributes that the start state gives: every face button unpressed, every hint blank.
std::vector<std::string> startAttributes() {
    std::vector<std::string> attributes(layout::kLayout.size());
    const view::DisplayState start = view::WindowController::start();
    for (const view::ButtonFace& face : start.buttons) {
        attributes[face.record] = " aria-pressed=\"false\"";
    }
    for (const view::HintFace& hint : start.hints) {
        attributes[hint.record] = " aria-hidden=\"true\" tabindex=\"-1\"";
    }
    return attributes;
}

std::string objectMarkup(std::size_t index, const std::string& extra, const std::string& inner) {
    const LayoutRecord& r = layout::kLayout[index];
    const std::string common = " id=\"" + escaped(r.name) + "\" style=\"" + boxStyle(index) + "\"" +
                               (r.hiddenAtStart ? " hidden" : "") + extra;
    const std::string name = accessibleName(r);
    switch (r.kind) {
        case Kind::panel: {
            const std::string caption = r.caption.empty()
                                            ? std::string()
                                            : "<span class=\"caption\" aria-hidden=\"true\">" +
                                                  escaped(r.caption) + "</span>";
            return "<div class=\"panel\"" + common + ">" + caption + inner + "</div>";
        }
        case Kind::label: {
            // The window's big title is the page's heading.
            const std::string heading =
                r.name == kHeading ? " role=\"heading\" aria-level=\"1\"" : "";
            return "<div class=\"label\"" + common + heading + ">" + labelText(r.caption) +
                   "</div>";
        }
        case Kind::button: {
            const std::string label = pageButtonName(name, r.caption);
            return "<button type=\"button\" class=\"button\"" + common +
                   (label.empty() ? "" : " aria-label=\"" + escaped(label) + "\"") + ">" +
                   escaped(r.caption) + "</button>";
        }
        case Kind::picture:
            // The picture is the background its kind's class gives, which the page's style holds
            // once for all objects of that kind.
            return "<div class=\"picture " + std::string(layout::pictureName(r.picture)) +
                   "\" role=\"img\" aria-label=\"" + escaped(name) + "\"" + common + "></div>";
        case Kind::window:
            break;
    }
    return {};
}

// Within a parent: first what the focus does not visit, in layout order, then the objects of
// the tab order by their place in it.
std::string childrenMarkup(std::size_t parent, const std::vector<std::string>& attributes) {
    std::vector<std::size_t> children;
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        if (layout::kLayout[i].parent == layout::kLayout[parent].name) {
            children.push_back(i);
        }
    }
    std::stable_sort(children.begin(), children.end(), [](std::size_t a, std::size_t b) {
        return layout::kLayout[a].tab < layout::kLayout[b].tab;
    });
    std::string markup;
    for (std::size_t i : children) {
        markup += objectMarkup(i, attributes[i], childrenMarkup(i, attributes)) + "\n";
    }
    return markup;
}

}  // namespace

std::string windowMarkup() {
    const LayoutRecord& r = layout::kLayout[0];
    const std::string style =
        "width:" + px(layout::kClientWidth) + ";height:" + px(layout::kClientHeight) +
        ";background-color:" + cssColour(layout::designColour(r.colour)) +
        ";font-family:" + std::string(kFontFamily) + ";font-size:" + fontSize(-r.font.height) +
        ";color:" + cssColour(layout::designColour(r.font.colour)) + ";";
    return "<div id=\"" + escaped(r.name) + "\" style=\"" + style + "\">\n" +
           childrenMarkup(0, startAttributes()) + "</div>\n";
}

std::string noScriptMarkup() {
    return "<noscript><div id=\"noscript\">" + escaped(kNeedsScriptNotice) + "</div></noscript>\n";
}

std::string titleMarkup() {
    return escaped(layout::kLayout[0].caption);
}

}  // namespace abitur::web
