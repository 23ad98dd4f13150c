// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fourth root of a float, rounded once to float.
#pragma once

namespace caldrix {

// The float nearest to t^(1/4), for a finite t >= 0 (0 gives 0). No fourth
// root of a float lies exactly halfway between two floats, so there is no
// tie to break.
//
// This is also what exp(0.25 * ln t) in extended arithmetic, rounded to
// float, gives for every such float: the extended result lies within far
// less than its distance to the nearest midpoint.
float fourth_root_of_float(float t);

} // namespace caldrix
