// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "AboutBox_Form.h"
#include "Caldrix_frm.h"
#include "link_label.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>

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

// The application: its windows, and the popup menu that is open. The toolkit
// leaves popups out of the tree, so a screen reader could not find an edit
// menu that has the keys.
class ApplicationInterface : public QAccessibleApplication {
  public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + int(open_menus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows) return QAccessibleApplication::child(index);
        QWidget* menu = open_menus().value(index - windows);
        return menu != nullptr ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || child == nullptr) return index;
        const qsizetype menu = open_menus().indexOf(qobject_cast<QWidget*>(child->object()));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + int(menu);
    }

  private:
    static QList<QWidget*> open_menus() {
        QList<QWidget*> menus;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMenu*>(widget) != nullptr && widget->isVisible()) menus << widget;
        }
        return menus;
    }
};

QAccessibleInterface* interface_for(const QString& class_name, QObject* object) {
    if (class_name == QLatin1StringView("QApplication") && object == qApp) return new ApplicationInterface;
    if (class_name == QLatin1StringView("TForm1"))
        return new MainWindowInterface(static_cast<QWidget*>(object));
    if (class_name == QLatin1StringView("TAboutBox"))
        return new AboutDialogInterface(static_cast<QWidget*>(object));
    if (class_name == QLatin1StringView("LinkLabel"))
        return new LinkInterface(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

void install_accessible_interfaces() { QAccessible::installFactory(interface_for); }
