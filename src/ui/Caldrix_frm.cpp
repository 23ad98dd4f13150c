// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Caldrix_frm.h"

#include "AboutBox_Form.h"
#include "chart_opener.h"
#include "designed_fonts.h"
#include "fixed_window_size.h"
#include "number_text.h"
#include "qvExtras.h"
#include "qvExtras_2.h"
#include "ui_Caldrix_frm.h"
#include "window_placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QWindow>
#include <algorithm>

using caldrix::Box;
using caldrix::Selection;

namespace {

const QString LINK_HINT = QStringLiteral("Open web page with this data");

constexpr std::size_t index_of(Box box) { return static_cast<std::size_t>(box); }

// Every commit of a box runs its named exit handler, found here by the box.
using ExitHandler = void (TForm1::*)();
constexpr std::array<ExitHandler, 5> EXIT_HANDLERS{&TForm1::Temp_K_UIEditExit, &TForm1::Temp_C_UIEditExit,
                                                   &TForm1::Temp_F_UIEditExit, &TForm1::Albedo_UIEditExit,
                                                   &TForm1::Power_UIEditExit};
static_assert(index_of(Box::Temp_K) == 0 && index_of(Box::Temp_C) == 1 && index_of(Box::Temp_F) == 2 &&
              index_of(Box::Albedo) == 3 && index_of(Box::Power) == 4);

void run_exit_handler_of(TForm1& form, Box box) { (form.*EXIT_HANDLERS[index_of(box)])(); }

bool is_enter_without_command_modifiers(const QKeyEvent* key) {
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return enter && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A line edit scrolls only when it paints, and keeps the offset of the text
// it painted last: a new text that does not fit, shorter than that offset,
// would be drawn from its end. Painting the old text once with the caret at
// its start brings the offset back to 0, which the new text then keeps.
void scroll_to_start(QLineEdit* box, const QString& new_text) {
    if (box->fontMetrics().horizontalAdvance(new_text) < box->contentsRect().width() / 2) return;
    box->setCursorPosition(0);
    QPixmap scratch(box->size());
    box->render(&scratch);
}

// The keys that type a carriage return into a box: Enter, and Ctrl+M (with
// Shift too), the control character's own key. Ctrl+Enter types none.
bool types_carriage_return(const QKeyEvent* key) {
    if (key->key() == Qt::Key_M) {
        return (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
               Qt::ControlModifier;
    }
    return is_enter_without_command_modifiers(key);
}

// Every rewrite of a box shows its text from the first character, caret at
// the start and nothing selected, as the designed desktop's edit boxes do.
// The toolkit would leave the caret at the end and scroll the start of a
// long value out of the narrow box.
void rewrite_box(QLineEdit* box, const QString& text) {
    // The same text again is not written: a screen reader would be told
    // that the box changed. The caret still goes to the start.
    if (box->text() != text) {
        scroll_to_start(box, text);
        box->setText(text);
    }
    box->setCursorPosition(0);
}

// The whole text selected with the caret at its start (selected from the
// end back), so that the box still shows its first characters.
void select_all_from_start(QLineEdit* box) {
    box->setSelection(static_cast<int>(box->text().size()), -static_cast<int>(box->text().size()));
}

bool is_button(const QEvent* event, Qt::MouseButton button) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent*>(event)->button() == button;
    default:
        return false;
    }
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), calculator_(*this, *this) {
    ui->setupUi(this);
    use_designed_pixel_fonts(this, {ui->Label14, ui->Label22});

    // A fixed-size window with minimise and close buttons, at its designed place.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    keep_fixed_size(this, QSize(686, 295));
    // At its designed place where the screen has room for it there (a small
    // screen, a large scale factor), else moved just enough to be seen whole.
    place_frame(this, [](QSize frame, const QRect& available) {
        return fit_within(QRect(QPoint(211, 113), frame), available);
    });

    // Labels size themselves to their text, keeping their designed top left.
    for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();

    edits_[index_of(Box::Temp_K)] = ui->Temp_K_UIEdit;
    edits_[index_of(Box::Temp_C)] = ui->Temp_C_UIEdit;
    edits_[index_of(Box::Temp_F)] = ui->Temp_F_UIEdit;
    edits_[index_of(Box::Albedo)] = ui->Albedo_UIEdit;
    edits_[index_of(Box::Power)] = ui->Power_UIEdit;
    for (QLineEdit* edit : edits_) edit->installEventFilter(this);
    for (QRadioButton* radio : ui->Panel1->findChildren<QRadioButton*>()) radio->installEventFilter(this);
    for (QPushButton* button : {ui->Dummy_Compute_UIButton, ui->TOA_UIButton, ui->TOA_over_4_UIButton})
        button->installEventFilter(this);

    connect(ui->TOA_UIButton, &QPushButton::clicked, this, &TForm1::TOA_UIButtonClick);
    connect(ui->TOA_over_4_UIButton, &QPushButton::clicked, this, &TForm1::TOA_over_4_UIButtonClick);
    for (LinkLabel* link : {ui->TOA_UILabel, ui->Label23}) {
        link->set_hint(LINK_HINT);
        connect(link, &LinkLabel::clicked, this, &TForm1::TOA_UILabelClick);
    }

    calculator_.set_separator(caldrix::user_decimal_separator());
    FormCreate();
    ui->Temp_K_UIEdit->setFocus();

    // Made once the window holds its start values; hidden until a request.
    // A dialog of this window, which the window manager keeps above it and
    // brings back with it.
    AboutBox = std::make_unique<TAboutBox>(this);
    // The toolkit turns the menu key into a context-menu request for the
    // focus widget; Shift+F10, the other key for it, does the same here.
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this), &QShortcut::activated, this,
            &TForm1::request_context_menu_by_key);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this,
            &TForm1::show_chart);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    calculator_.start_up();
    emit committed();
}

void TForm1::Temp_K_UIEditExit() { commit_box(Box::Temp_K); }
void TForm1::Temp_C_UIEditExit() { commit_box(Box::Temp_C); }
void TForm1::Temp_F_UIEditExit() { commit_box(Box::Temp_F); }
void TForm1::Power_UIEditExit() { commit_box(Box::Power); }
void TForm1::Albedo_UIEditExit() { commit_box(Box::Albedo); }

void TForm1::TOA_UIButtonClick() { apply_preset(caldrix::TOA_POWER); }
void TForm1::TOA_over_4_UIButtonClick() { apply_preset(caldrix::TOA_OVER_4_POWER); }

// Every change of the stored values ends here, so the chart hears of each.
void TForm1::commit_box(Box box) {
    calculator_.commit(box);
    emit committed();
}

void TForm1::apply_preset(float power) {
    calculator_.apply_preset_power(power);
    emit committed();
}

void TForm1::show_chart() {
    if (!chart_) chart_ = std::make_unique<ChartOpener>(*this);
    chart_->show();
}

void TForm1::TOA_UILabelClick() { Shell_Open(DATA_SOURCE_URL, 1); }

std::optional<Box> TForm1::box_of(const QObject* widget) const {
    const auto edit = std::find(edits_.begin(), edits_.end(), widget);
    if (edit == edits_.end()) return std::nullopt;
    return static_cast<Box>(edit - edits_.begin());
}

std::string TForm1::text(Box box) const { return edits_[index_of(box)]->text().toStdString(); }

void TForm1::set_text(Box box, const std::string& text) {
    rewrite_box(edits_[index_of(box)], QString::fromStdString(text));
}

bool TForm1::is_checked(Selection button) const {
    switch (button) {
    case Selection::Compute_PA:
        return ui->Compute_PA_UIRadioButton->isChecked();
    case Selection::Compute_AP:
        return ui->Compute_AP_UIRadioButton->isChecked();
    case Selection::Compute_TP:
        return ui->Compute_TP_UIRadioButton->isChecked();
    }
    return false;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && is_button(event, Qt::MiddleButton)) {
        // The middle button pastes X11's selection into an edit box (taking
        // the focus there, as any press does); on a button or a radio button
        // it would only move the focus, committing the box being typed in.
        const QPoint at = static_cast<const QMouseEvent*>(event)->position().toPoint();
        return qobject_cast<const QAbstractButton*>(childAt(at)) != nullptr;
    }
    if (watched == windowHandle() && is_button(event, Qt::RightButton)) {
        // The right button only asks for the context menu, on its release.
        // Its press must not move the focus, which would commit the box
        // being typed in; no control here has a use for it.
        const QPoint at = static_cast<const QMouseEvent*>(event)->position().toPoint();
        if (event->type() == QEvent::MouseButtonRelease && rect().contains(at)) request_context_menu_at(at);
        return true;
    }
    if (const std::optional<Box> box = box_of(watched)) {
        if (event->type() == QEvent::FocusOut && moves_focus_within_window(event)) {
            run_exit_handler_of(*this, *box);
        } else if (event->type() == QEvent::FocusIn) {
            // Keyboard entry selects the whole text; selecting it here, the
            // box's own select-all (caret at the end) does not follow.
            const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                select_all_from_start(edits_[index_of(*box)]);
        } else if (event->type() == QEvent::KeyPress) {
            return Power_UIEditKeyPress(*box, static_cast<QKeyEvent*>(event));
        } else if (event->type() == QEvent::ContextMenu && !replaying_menu_request_) {
            // An edit box handles the request itself with its edit menu, so
            // the dialog comes first, here, and the menu after it.
            auto* request = static_cast<QContextMenuEvent*>(event);
            raise_context_popup(watched, *request);
            follow_with_edit_menu(*box, *request);
            return true;
        }
        return false;
    }
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        // A focused push button is clicked by Enter as by Space; without
        // this only a dialog's buttons take Enter.
        if (event->type() == QEvent::KeyPress &&
            is_enter_without_command_modifiers(static_cast<QKeyEvent*>(event))) {
            button->click();
            return true;
        }
        return false;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(watched)) {
        if (event->type() == QEvent::KeyPress)
            return move_within_radio_row(radio, static_cast<QKeyEvent*>(event)->key());
        if (event->type() == QEvent::ContextMenu && !radio->isEnabled()) {
            // A disabled button would swallow the request; it goes on to the
            // button's parents, as from an enabled one.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The new focus widget is already set when the old one hears of it. Leaving
// the window (deactivation, a popup, closing) is not a move within it.
bool TForm1::moves_focus_within_window(const QEvent* focus_out) const {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(focus_out)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason) {
        return false;
    }
    const QWidget* next = QApplication::focusWidget();
    return next != nullptr && next->window() == this;
}

bool TForm1::Power_UIEditKeyPress(Box sender, const QKeyEvent* key) {
    if (!types_carriage_return(key)) return false;
    run_exit_handler_of(*this, sender);
    return true; // the box neither beeps nor inserts anything
}

// Mouse events reach the native window before any control (see eventFilter).
void TForm1::showEvent(QShowEvent* event) {
    windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // The toolkit's word that the regional settings changed; the boxes
        // keep the old separator until their next rewrite.
        calculator_.set_separator(caldrix::user_decimal_separator());
    } else if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow()) {
            box_left_inactive_ = box_of(focusWidget());
        } else {
            // A press on another control of the inactive window moves the
            // focus without telling the box it leaves (on some platforms the
            // press comes before the activation): commit that box now.
            if (box_left_inactive_ && focusWidget() != edits_[index_of(*box_left_inactive_)]) {
                run_exit_handler_of(*this, *box_left_inactive_);
            }
            box_left_inactive_.reset();
            // Once the activation is complete and the box has its focus
            // back, so that a move of the focus to another box is one.
            if (pending_edit_menu_)
                QMetaObject::invokeMethod(this, &TForm1::open_pending_edit_menu, Qt::QueuedConnection);
            if (!activated_once_) {
                // The first focus comes with the window's activation, which
                // does not select the text as keyboard entry into a box does.
                activated_once_ = true;
                if (focusWidget() == ui->Temp_K_UIEdit) select_all_from_start(ui->Temp_K_UIEdit);
            }
        }
    }
    QWidget::changeEvent(event);
}
