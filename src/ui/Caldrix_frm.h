// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window.
//
// The form (Caldrix_frm.ui) holds the controls; the calculator core holds the
// five quantities and decides what a commit does. This class only binds the
// two: it shows the core's texts in the five edit boxes (each from its first
// character, caret at the start, however long the value), tells it which
// radio buttons are checked, and decides *when* a box is committed:
//  - when the keyboard focus moves from the box to another control of this
//    window (Tab, Shift+Tab, a mouse press on an edit box, button or radio
//    button), before that control handles the key or the press;
//  - when Enter is pressed in the box (the key is swallowed, the caret stays);
//  - never when the whole window loses or regains the focus, when a popup
//    opens, or when the window closes.
// Enter on a focused push button presses it, as Space does.
// A context-menu request anywhere in the window (the right button, on its
// release; the menu key; Shift+F10) opens the About dialog, which the window
// owns: it is made hidden after the window's start values, and reused. The
// edit menu that follows it over a box without the focus gives that box the
// focus first, committing the box that had it.
// Ctrl+G opens the chart window, which redraws on the signal committed().
#pragma once

#include "box_texts.h"
#include "calculator.h"

#include <QContextMenuEvent>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QLineEdit;
class QRadioButton;
class QKeyEvent;
class QShowEvent;
class TAboutBox;
class ChartOpener;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget, private caldrix::BoxTexts, private caldrix::ComputeSelection {
    Q_OBJECT

  public:
    // Loads the form, then runs FormCreate, so the window holds the start
    // values before it is first shown.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The start-up handler: albedo 30, the Celsius box's "15" committed,
    // then the power computed.
    void FormCreate();

    // Commit handlers, one per edit box: leaving the box for another control
    // of this window, or Enter in it, runs the box's handler.
    void Temp_K_UIEditExit();
    void Temp_C_UIEditExit();
    void Temp_F_UIEditExit();
    void Power_UIEditExit();
    void Albedo_UIEditExit();

    // The preset buttons.
    void TOA_UIButtonClick();
    void TOA_over_4_UIButtonClick();

    // Both link labels: open the page the solar figure comes from.
    void TOA_UILabelClick();

    // Every context-menu request in the window: fills the About dialog from
    // the program file's version strings and shows it modally. The sender and
    // the position (-1, -1 for the keyboard's request) are not used; leaving
    // `handled` false lets the request's default processing follow once the
    // dialog has closed, which over an edit box is its standard edit menu.
    void FormContextPopup(QObject* sender, QPoint mouse_position, bool& handled);

    TAboutBox* about_box() const { return AboutBox.get(); }

    // Ctrl+G and `caldrix --chart`: shows the chart window beside this one,
    // loading it on the first request, or raises it. Commits nothing.
    void show_chart();

    // The stored quantities the boxes show.
    const caldrix::Quantities& values() const { return calculator_.values(); }
    const caldrix::DecimalSeparator& separator() const { return calculator_.separator(); }

  signals:
    // After every commit, preset and the start-up, once the boxes show the
    // stored values.
    void committed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The requests that no control handles itself end here.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // BoxTexts and ComputeSelection for the calculator.
    std::string text(caldrix::Box box) const override;
    void set_text(caldrix::Box box, const std::string& text) override;
    bool is_checked(caldrix::Selection button) const override;

    // The edit box `widget` is, if it is one.
    std::optional<caldrix::Box> box_of(const QObject* widget) const;
    void commit_box(caldrix::Box box);
    void apply_preset(float power);
    // Enter in any edit box commits it; returns true when the key is swallowed.
    bool Power_UIEditKeyPress(caldrix::Box sender, const QKeyEvent* key);
    bool moves_focus_within_window(const QEvent* focus_out) const;

    // Navigation (Caldrix_frm_navigation.cpp).
    bool move_within_radio_row(QRadioButton* from, int key);
    QList<QWidget*> tab_cycle() const;

    // The context-menu sequence (Caldrix_frm_context_menu.cpp).
    void raise_context_popup(QObject* sender, const QContextMenuEvent& request);
    void request_context_menu_at(QPoint at);
    void request_context_menu_by_key();
    void follow_with_edit_menu(caldrix::Box box, const QContextMenuEvent& request);
    void open_pending_edit_menu();

    std::unique_ptr<Ui::TForm1> ui;
    std::array<QLineEdit*, 5> edits_{}; // indexed by caldrix::Box
    caldrix::Calculator calculator_;
    bool activated_once_ = false;
    // The box that had the focus when the window went inactive.
    std::optional<caldrix::Box> box_left_inactive_;
    std::unique_ptr<TAboutBox> AboutBox; // a dialog window of this one, gone before it
    std::unique_ptr<ChartOpener> chart_; // made on the first request

    // An edit menu request that waits for the window to be active again
    // after the About dialog.
    struct PendingEditMenu {
        caldrix::Box box;
        QContextMenuEvent::Reason reason;
        QPoint at;
    };
    std::optional<PendingEditMenu> pending_edit_menu_;
    bool replaying_menu_request_ = false;
};
