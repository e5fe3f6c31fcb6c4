/*
 * Keeps one process-wide listener, built on first use; onCommit replaces it and committed calls it
 * when set.
 */
#include "host/StorageFlush.h"

#include <utility>

namespace host::storage {

namespace {
CommitListener& listener() {
    static CommitListener l;
    return l;
}
}  // namespace

void onCommit(CommitListener l) { listener() = std::move(l); }

void committed() {
    if (listener()) listener()();
}

}  // namespace host::storage
