// What the PDF's speed is measured against.
#pragma once

namespace velmora::bench {

// A plain loop that formats each line's six items with snprintf and writes each item's seven PDF lines with
// one fprintf. It does no paging and no scanning.
void Yardstick(const char* path, int pages);

}  // namespace velmora::bench
