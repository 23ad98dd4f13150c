// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window lives in a module of its own, loaded when it is first
// opened, so the program does not pay for Qt Charts at every start. This is
// all the two sides share: plain interfaces and one C entry point, so the
// module needs no symbol of the program.
#pragma once

#include "energy_model.h"
#include "number_text.h"

class QWidget;

namespace caldrix {

// What the chart reads: the stored quantities and the separator the boxes
// write them with. It never writes anything back.
class ChartSource {
  public:
    virtual const Quantities& values() const = 0;
    virtual const DecimalSeparator& separator() const = 0;

  protected:
    ~ChartSource() = default;
};

// The chart window as the program sees it. redraw() reads the source again.
class Chart {
  public:
    virtual ~Chart() = default;
    virtual QWidget* widget() = 0;
    virtual void redraw() = 0;
};

// The module's entry point: a new, hidden chart window drawn from `source`,
// which must outlive it. The caller owns the result.
using MakeChart = Chart* (*)(const ChartSource& source);

// The chart window's title, also its messages' and its files' title.
inline constexpr char CHART_WINDOW_TITLE[] = "Caldrix chart";
inline constexpr char MAKE_CHART_SYMBOL[] = "caldrix_make_chart";

} // namespace caldrix
