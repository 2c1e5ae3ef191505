/*
 * Computes pool list heights: two rows make 80, which 20 px of room shows as 38.
 */
#include "clippool/pool_layout.hpp"

#include <algorithm>

namespace zorvi {

double pool_list_height(int rows) { return rows > 0 ? rows * kPoolRowHeight + (rows - 1) * kPoolRowSpacing : 0; }

double pool_shown_height(double full, double room)
{
    return std::max(std::min(full, room), std::min(full, kPoolRowHeight));
}

}  // namespace zorvi
