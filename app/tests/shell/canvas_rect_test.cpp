#include "canvas_rect.hpp"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

// One test: the record is process-wide and only ever created once.
TEST(CanvasRect, ReportsBeforeCreationAreLostThenTheLatestIsKept) {
    store_canvas_rect(1, 2, 3, 4);
    EXPECT_EQ(read_canvas_rect(), std::nullopt);
    EXPECT_FALSE(point_over_canvas(2, 3));

    create_canvas_rect();
    EXPECT_EQ(read_canvas_rect(), std::nullopt);
    store_canvas_rect(10, 20, 300, 200);
    store_canvas_rect(100, 50, 400, 300);
    create_canvas_rect();  // keeps what it holds
    EXPECT_EQ(read_canvas_rect(), (CanvasRectangle{100, 50, 400, 300}));
    EXPECT_TRUE(point_over_canvas(100, 50));
    EXPECT_TRUE(point_over_canvas(500, 350));
    EXPECT_FALSE(point_over_canvas(99.9f, 60));
}

}  // namespace
}  // namespace zorvi
