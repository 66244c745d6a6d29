#include "accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>

#include "widgets.h"

namespace abitur {

namespace {

// An object without a widget that screen readers find as the window's last child, of the kind of
// a notification. It draws nothing and has no place on screen, so a screen reader's review of
// the window passes it by; it is showing from its first sentence on, and each new sentence
// hides it and shows it again under the new name, which Orca speaks.
class SpokenNotice : public QAccessibleInterface {
  public:
    explicit SpokenNotice(QWidget& window) : window_(&window) {}

    void speak(const QString& sentence) {
        if (showing_) {
            showing_ = false;
            QAccessibleEvent hidden(this, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&hidden);
        }
        sentence_ = sentence;
        // The bridge sends no text with a new name, but a cached old one is dropped by it.
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        showing_ = true;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? sentence_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !showing_;
        return state;
    }

  private:
    QPointer<QWidget> window_;
    QString sentence_;
    bool showing_ = false;
};

class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget& window)
        : QAccessibleWidget(&window, QAccessible::Window), notice_(new SpokenNotice(window)) {
        noticeId_ = QAccessible::registerAccessibleInterface(notice_);
    }

    ~WindowAccessible() override {
        // At the end of the run Qt's registry deletes its objects in any order; the notice may
        // have gone before the window.
        if (QAccessible::accessibleInterface(noticeId_) == notice_) {
            QAccessible::deleteAccessibleInterface(noticeId_);
        }
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        return index == QAccessibleWidget::childCount() ? notice_ : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == notice_ ? QAccessibleWidget::childCount()
                                : QAccessibleWidget::indexOfChild(child);
    }

    SpokenNotice& notice() const { return *notice_; }

  private:
    SpokenNotice* notice_;  // owned by Qt's registry of accessible objects
    QAccessible::Id noticeId_ = 0;
};

QAccessibleInterface* accessibleKind(const QString&, QObject* object) {
    if (auto* panel = dynamic_cast<Panel*>(object)) {
        return new QAccessibleWidget(panel, QAccessible::Grouping);
    }
    if (auto* picture = qobject_cast<PictureBox*>(object)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

QAccessibleInterface* newWindowAccessible(QWidget& window) {
    return new WindowAccessible(window);
}

void installAccessibleKinds() {
    static const bool installed = (QAccessible::installFactory(accessibleKind), true);
    Q_UNUSED(installed);
}

void announce(QWidget& window, const QString& sentence) {
    if (sentence.isEmpty()) {
        return;
    }
    if (auto* face =
            dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window))) {
        face->notice().speak(sentence);
    }
}

}  // namespace abitur
