#include "accessibility.h"

#include "AboutBox_Form.h"
#include "Caldrix_frm.h"
#include "link_label.h"

#include <QAccessibleWidget>

namespace {

// The main window: announced as a window with its caption.
class MainWindowInterface : public QAccessibleWidget {
  public:
    explicit MainWindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// The About dialog: a dialog, modal whenever it is shown modally.
class AboutDialogInterface : public QAccessibleWidget {
  public:
    explicit AboutDialogInterface(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

// A link label: a link named by its text, described by its hint, whose
// default action does what a click does. Not focusable, as on screen.
class LinkInterface : public QAccessibleWidget {
  public:
    explicit LinkInterface(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const auto* link = static_cast<const LinkLabel*>(widget());
        switch (kind) {
        case QAccessible::Name:
            return link->accessibleName().isEmpty() ? link->text().trimmed() : link->accessibleName();
        case QAccessible::Description:
            return link->accessibleDescription().isEmpty() ? link->hint() : link->accessibleDescription();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<LinkLabel*>(widget())->activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* interface_for(const QString& class_name, QObject* object) {
    if (class_name == QLatin1StringView("TForm1"))
        return new MainWindowInterface(static_cast<QWidget*>(object));
    if (class_name == QLatin1StringView("TAboutBox"))
        return new AboutDialogInterface(static_cast<QWidget*>(object));
    if (class_name == QLatin1StringView("LinkLabel"))
        return new LinkInterface(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

void install_accessible_interfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(interface_for);
        return true;
    }();
    (void)installed;
}
