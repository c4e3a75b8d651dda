#pragma once

#include "persistence/DataCardResume.h"

#include <vector>

// The cards of one pile from the bottom up, under the id of the pile's base.
struct DataCardResumeGroup {
    int id = 0;
    std::vector<DataCardResume> dataCardResumes;
};
RT_JSON_RECORD(DataCardResumeGroup, id, dataCardResumes)
