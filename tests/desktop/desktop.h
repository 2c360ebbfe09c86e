#pragma once
// Waiting for the window manager and looking at the screen (window_manager.h), and what the
// desktop tests check of the frames.

#include <gtest/gtest.h>

#include <QRect>
#include <cstdlib>

#include "window_manager.h"

namespace corvanda::ui::testing {

// A frame centred on the free area, to the pixel that halving an odd size leaves.
inline ::testing::AssertionResult CentredOnFreeArea(const QRect& frame) {
    const QPoint off = frame.center() - FreeArea().center();
    if (std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "frame " << frame.width() << "x" << frame.height() << " at " << frame.x()
                                         << "," << frame.y() << " is " << off.x() << "," << off.y() << " off centre";
}

}  // namespace corvanda::ui::testing
