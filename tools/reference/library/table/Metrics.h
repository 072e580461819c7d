#pragma once

#include <array>

/** One of the measurements that the metric reference describes. */
struct MetricInfo
{
    const char* key;  ///< also the heading of its column
    const char* kind; ///< only "window" and "window_wide" are judged; see WseMetric
    const char* label;
};

/** In the order of the table's columns. */
extern const std::array<MetricInfo, 46> metricInfos;
