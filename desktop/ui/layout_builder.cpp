#include "layout_builder.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "accessible_names.h"
#include "drawn_pictures.h"
#include "layout.h"
#include "pictures.h"
#include "widgets.h"

namespace abitur {

namespace {

using layout::Kind;
using layout::LayoutRecord;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Applies a record's font; a record without a font of its own keeps its parent's.
void applyFont(QWidget& widget, const layout::FontSpec& spec, QPalette::ColorRole textRole) {
    if (spec.height == 0) {
        return;
    }
    QFont font(text(layout::kFace));
    font.setPixelSize(-spec.height);
    font.setBold(spec.bold);
    widget.setFont(font);
    if (spec.colour != layout::DesignColour::unset) {
        QPalette palette = widget.palette();
        palette.setColor(textRole, toColor(layout::designColour(spec.colour)));
        widget.setPalette(palette);
    }
}

void fillWith(QWidget& widget, layout::DesignColour colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toColor(layout::designColour(colour)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Texts follow their font. A label laid out for one line (the heading, the slot names) widens
// to its text rather than breaking it. A wrapped label whose text needs more lines than it
// was laid out for is drawn a little narrower, so that it keeps its lines and does not run
// under the band below it; its height then follows its text. Each text is laid out only once
// for each font it is tried in. A label without text keeps its designed box: measuring it would
// only load its font (Label2's bold one, which nothing shows at start) for nothing.
void fitLabel(QLabel& label, const LayoutRecord& r) {
    if (label.text().isEmpty()) {
        return;
    }
    const int designedLines =
        std::max(1, qRound(double(r.height) / label.fontMetrics().lineSpacing()));
    if (designedLines == 1) {
        label.setWordWrap(false);
        const QSize text = label.sizeHint();
        label.resize(std::max<int>(r.width, text.width()), std::max<int>(r.height, text.height()));
        return;
    }
    int height = label.heightForWidth(r.width);
    for (int stretch = 95;
         stretch >= 80 && height / label.fontMetrics().lineSpacing() > designedLines;
         stretch -= 5) {
        QFont font = label.font();
        font.setStretch(stretch);
        label.setFont(font);
        height = label.heightForWidth(r.width);
    }
    label.resize(r.width, std::max(int(r.height), height));
}

// A picture hidden at start is decoded when it is first needed, and shares the pixmaps of the
// others drawn alike.
void showPicture(PictureBox& box, const LayoutRecord& r,
                 const std::shared_ptr<DrawnPictures>& pictures) {
    if (!r.hiddenAtStart) {
        box.setPicture(pictures->get(r));
        return;
    }
    box.setPictureWhenNeeded([pictures, &r] { return pictures->get(r); });
}

QWidget* createObject(const LayoutRecord& r, QWidget* parent,
                      const std::shared_ptr<DrawnPictures>& pictures) {
    QWidget* widget = nullptr;
    switch (r.kind) {
        case Kind::panel: {
            auto* panel = new Panel(parent);
            panel->setCaption(text(r.caption));
            fillWith(*panel, r.colour);
            widget = panel;
            break;
        }
        case Kind::label: {
            auto* label = new QLabel(text(r.caption), parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(r.wordWrap);
            applyFont(*label, r.font, QPalette::WindowText);
            widget = label;
            break;
        }
        case Kind::button: {
            auto* button = new Button(parent);
            button->setText(text(r.caption));
            applyFont(*button, r.font, QPalette::ButtonText);
            widget = button;
            break;
        }
        case Kind::picture: {
            auto* box = new PictureBox(parent);
            showPicture(*box, r, pictures);
            widget = box;
            break;
        }
        case Kind::window:
            Q_ASSERT_X(false, "createObject", "the window is not a control");
            return nullptr;
    }
    widget->setObjectName(text(r.name));
    widget->setAccessibleName(r.kind == Kind::panel ? text(panelAccessibleName(r.name))
                                                    : QString::fromStdString(accessibleName(r)));
    widget->setGeometry(r.left, r.top, r.width, r.height);
    if (r.kind == Kind::label) {
        fitLabel(*static_cast<QLabel*>(widget), r);
    }
    if (r.hiddenAtStart) {
        widget->hide();
    }
    return widget;
}

// Runs a piece of work once, as soon as the widget's first frame has been painted and handed to
// the window system, or after a second if the widget is not painted by then (a window that
// starts minimised). Work that shows nowhere in the window need not delay its first pixels.
class AfterFirstFrame : public QObject {
  public:
    AfterFirstFrame(QWidget& widget, std::function<void()> work)
        : QObject(&widget), work_(std::move(work)) {
        widget.installEventFilter(this);
        QTimer::singleShot(1000, this, &AfterFirstFrame::run);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: it runs once the painting in progress is flushed to the window.
            QMetaObject::invokeMethod(this, &AfterFirstFrame::run, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void run() {
        if (work_) {
            std::exchange(work_, nullptr)();
        }
    }

    std::function<void()> work_;
};

QWidget* setUpWindow(QScrollArea& form, const LayoutRecord& r) {
    form.setObjectName(text(r.name));
    form.setWindowTitle(text(r.caption));
    QFont font(text(layout::kFace));
    font.setPixelSize(-r.font.height);
    form.setFont(font);
    fillWith(form, r.colour);
    form.setFrameShape(QFrame::NoFrame);
    form.setFocusPolicy(Qt::NoFocus);
    form.setWidgetResizable(false);

    auto* clientArea = new QWidget;
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    clientArea->setFixedSize(layout::kClientWidth, layout::kClientHeight);
    fillWith(*clientArea, r.colour);
    form.setWidget(clientArea);
    form.viewport()->setAutoFillBackground(false);

    form.resize(layout::kClientWidth, layout::kClientHeight);
    form.move(r.left, r.top);
    // The icon is for title and task bars, outside the window's pixels; made into pixmaps and
    // sent to the display server in four sizes (93 KiB), it would delay the first frame.
    new AfterFirstFrame(*clientArea, [&form] { form.setWindowIcon(applicationIcon()); });
    return clientArea;
}

// Stacks the objects as the layout says: each raised in the order of its level
// (layout::stackLevel), so that the highest lies on top.
void stack(const Controls& widgets) {
    std::vector<std::size_t> order;
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        order.push_back(i);
    }
    std::ranges::stable_sort(order, {}, layout::stackLevel);
    for (const std::size_t i : order) {
        widgets[i]->raise();
    }
}

// The focus moves through the buttons depth first: the window's children by their tab place,
// and within a panel its children by theirs.
void collectTabOrder(std::string_view parent, const Controls& widgets,
                     std::vector<QWidget*>& order) {
    std::vector<std::size_t> children;
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        const LayoutRecord& r = layout::kLayout[i];
        if (r.parent == parent && r.tab >= 0) {
            children.push_back(i);
        }
    }
    std::stable_sort(children.begin(), children.end(), [](std::size_t a, std::size_t b) {
        return layout::kLayout[a].tab < layout::kLayout[b].tab;
    });
    for (std::size_t i : children) {
        if (layout::kLayout[i].kind == Kind::button) {
            order.push_back(widgets[i]);
        } else {
            collectTabOrder(layout::kLayout[i].name, widgets, order);
        }
    }
}

}  // namespace

Controls buildForm(QScrollArea& form) {
    const LayoutRecord& windowRecord = layout::kLayout[0];
    Controls widgets{};
    widgets[0] = setUpWindow(form, windowRecord);

    const auto pictures = std::make_shared<DrawnPictures>();
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        const LayoutRecord& r = layout::kLayout[i];
        const std::size_t parent = layout::recordIndex(r.parent);
        Q_ASSERT(parent < i);
        widgets[i] = createObject(r, widgets[parent], pictures);
    }
    stack(widgets);

    std::vector<QWidget*> order;
    collectTabOrder(windowRecord.name, widgets, order);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    if (!order.empty()) {
        order.front()->setFocus();
    }
    return widgets;
}

}  // namespace abitur
