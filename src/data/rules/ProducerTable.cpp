/*
 * Searches kProducers by tag or by resource; the pointers that find gives out lead into that
 * constant table and stay valid.
 */
#include "data/rules/ProducerTable.h"

#include <algorithm>

namespace Producers {

const Producer* find(int tag) {
  const auto* row = std::ranges::find(kProducers, tag, &Producer::tag);
  return row == std::end(kProducers) ? nullptr : row;
}

bool shareLimit(int tag, int otherTag) {
  const Producer* one = find(tag);
  const Producer* other = find(otherTag);
  // A kind that does not produce shares a limit with nothing, not even itself.
  return one && other && one->resource == other->resource;
}

int weightedCount(int resource, const std::function<int(int tag)>& countOf) {
  int count = 0;
  for (const Producer& producer : kProducers) {
    // Two ordinary producers and one of weight 3 count 2 * 1 + 1 * 3 = 5.
    if (producer.resource == resource) count += producer.weight * countOf(producer.tag);
  }
  return count;
}

}  // namespace Producers
