#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/SaveCodec.h"
#include "support/GameProcess.h"

namespace testing_support {

// The save file of the data folder `data`: a new record before the first write, the decoded record, or
// nullopt when the file is there but does not read.
inline std::optional<sharkpack::SaveObject> savedRecord(const std::string& data) {
    const auto path = std::filesystem::path(data) / "gameData.gd";
    if (!std::filesystem::exists(path)) return sharkpack::SaveObject{};
    const std::string text = readText(path.string());
    return sharkpack::decodeSave(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// What must only grow on file, whatever happens to the processes writing it: the best score, every statistic
// and the achievements.
struct RecordTotals {
    int32_t best = 0;
    std::vector<int32_t> stats = std::vector<int32_t>(5, 0);
    std::vector<int> achievements;

    static RecordTotals of(const sharkpack::SaveObject& save) {
        RecordTotals t;
        t.best = save.bestScore;
        if (const auto& s = save.gameStats)
            t.stats = {s->chumDestroyCount, s->sharkCollectCount, s->sharkBiteCount, s->cumulativeScore,
                       static_cast<int32_t>(s->lastScores ? s->lastScores->size() : 0)};
        if (save.achieves)
            for (auto id : *save.achieves) t.achievements.push_back(static_cast<int>(id));
        std::sort(t.achievements.begin(), t.achievements.end());
        return t;
    }
    bool covers(const RecordTotals& before) const {
        for (size_t i = 0; i < stats.size(); ++i)
            if (stats[i] < before.stats[i]) return false;
        return best >= before.best && std::includes(achievements.begin(), achievements.end(),
                                                    before.achievements.begin(), before.achievements.end());
    }
};

}  // namespace testing_support
