/*
 * Plays the game service on this machine, with scores and achievement progress kept in one file.
 * Sign-in loads the file into state_; reports change state_ at once and queue their callbacks, and
 * a zero-length wait then writes the whole state in the background and answers the batch. Without
 * a host the wait is skipped, but the write still goes through background_writes.
 */
#include "services/LocalGameService.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/BackgroundWrites.h"
#include "host/Host.h"
#include "persistence/AtomicFile.h"
#include "services/GameServiceIds.h"

namespace sharkpack {

namespace {

// The empty id is refused first, because the table holds an empty entry for an unregistered
// achievement and the search would match it.
bool isRegisteredAchievement(const std::string& id) {
    const auto& ids = game_service_ids::achievements;
    return !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

LocalGameServiceClient::LocalGameServiceClient(LocalGameServiceConfig config) : config_(std::move(config)) {}

LocalGameServiceClient::~LocalGameServiceClient() {
    // Reports whose wait has not fired yet still go to the file, but their callbacks are not
    // called.
    if (!awaitingStore_.empty()) store({});
    host::background_writes::drain();  // the reports of its writes still under way reach it while it lives
}

void LocalGameServiceClient::signIn(Completion done) {
    if (!host::Host::exists()) {
        completeSignIn(done);
        return;
    }
    host::Host::current().waits().after(
        lifetime_, 0, [this, done = std::move(done)] { completeSignIn(done); }, host::Clock::Real);
}

void LocalGameServiceClient::completeSignIn(const Completion& done) {
    // One player per process: the first completion decides, later sign-ins get the same answer.
    if (!signInDecided_) {
        signInDecided_ = true;
        signedIn_ = config_.signInSucceeds;
        // Loaded once, before any report is accepted, so a later sign-in cannot replace newer
        // progress with the file's.
        if (signedIn_) load();
    }
    done(signedIn_);
}

void LocalGameServiceClient::reportScore(const std::string& leaderboardId, int64_t score, Completion done) {
    if (!signedIn_ || leaderboardId != game_service_ids::bestScoreLeaderboard) {
        done(false);
        return;
    }
    recordScore(state_, score, isoUtc(config_.clock()));
    storeSoon(std::move(done));
}

void LocalGameServiceClient::reportProgress(const std::string& achievementId, double percent, Completion done) {
    if (!signedIn_ || !isRegisteredAchievement(achievementId)) {
        done(false);
        return;
    }
    // False from recordProgress means there is nothing to write, so the report succeeds at once.
    if (recordProgress(state_, achievementId, percent))
        storeSoon(std::move(done));
    else
        done(true);
}

bool LocalGameServiceClient::isUnlocked(const std::string& achievementId) const {
    const auto found = state_.achievements.find(achievementId);
    return found != state_.achievements.end() && found->second >= 100;
}

void LocalGameServiceClient::load() {
    host::background_writes::drain();  // the file as the writes handed over leave it
    const std::string path = filePath();
    std::string failure;
    const std::optional<std::vector<uint8_t>> bytes = readWholeFile(path, kMaxFileBytes, failure);
    std::optional<LocalServiceState> loaded;
    if (bytes) loaded = decodeServiceState({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    if (loaded) {
        state_ = std::move(*loaded);
        return;
    }
    // A missing file is a new player; anything else that does not load is worth a line.
    if (bytes) failure = path + ": not a game service file";
    if (!failure.empty()) host::debuglog::warn("game service file unreadable, starting afresh: " + failure);
}

void LocalGameServiceClient::storeSoon(Completion done) {
    if (!host::Host::exists()) {
        store({std::move(done)});
        return;
    }
    awaitingStore_.push_back(std::move(done));
    // The first report schedules the write and later ones join it: three reports before the wait
    // fires make one write, and their three callbacks get the same result.
    if (awaitingStore_.size() > 1) return;
    host::Host::current().waits().after(lifetime_, 0, [this] { storePending(); }, host::Clock::Real);
}

// The list is emptied before the write, so the next report finds it empty and schedules a new
// wait.
void LocalGameServiceClient::storePending() { store(std::exchange(awaitingStore_, {})); }

void LocalGameServiceClient::store(std::vector<Completion> completions) {
    // The state is encoded here and the job gets its own copy, so reports arriving during the
    // write cannot alter it. The shared failure string carries the result to stored; empty means
    // success.
    const std::string text = encodeServiceState(state_);
    auto failure = std::make_shared<std::string>();
    host::background_writes::submit(
        [path = filePath(), bytes = std::vector<uint8_t>(text.begin(), text.end()), failure] {
            replaceFileAtomically(path, bytes, *failure);
        },
        [this, completions = std::move(completions), failure] { stored(completions, *failure); });
}

void LocalGameServiceClient::stored(const std::vector<Completion>& completions, const std::string& failure) {
    if (!failure.empty() && !writeFailureReported_) {
        writeFailureReported_ = true;
        host::debuglog::warn("game service file not written: " + failure);
    }
    for (const Completion& done : completions) done(failure.empty());
}

}  // namespace sharkpack
