/*
 * Loads sounds by name through a process-wide cache and puts them into the slots of the objects
 * that play them. Tables pair each slot, as a pointer to member, with a file name; one helper
 * walks a table to fill a holder, another walks it only to warm the cache. Preloading and filling
 * share the same tables, so a filled slot normally costs just a lookup.
 */
#include "scenes/Sounds.h"

#include <initializer_list>
#include <unordered_map>
#include <utility>

#include "host/Assets.h"
#include "themes/HalloweenPackage.h"
#include "themes/RegularPackage.h"
#include "themes/ThemeManager.h"

namespace scenes {

// Clips never change once loaded, so one load of each file serves the whole process.
host::AudioClipRef sound(const std::string& name) {
    static std::unordered_map<std::string, host::AudioClipRef> loaded;
    // Adds an empty entry for a new name and finds the existing one otherwise, in a single lookup.
    // A file that fails to load leaves its null in the map, so it is not tried again.
    auto [it, fresh] = loaded.try_emplace(name);
    if (fresh) it->second = host::AudioClip::loadWavOrOgg(host::assetPath("sounds/" + name + ".wav"));
    return it->second;
}

namespace {

// Where each sound goes in what holds it.
template <class Holder>
using ClipSlots = std::initializer_list<std::pair<host::AudioClipRef Holder::*, const char*>>;

// A new clip needs only a row here to be both preloaded and filled in. The rows live as long as
// the table, because a list initialized directly from braces keeps its backing array alive.
const ClipSlots<sharkpack::GameSceneAssets> kGameClips = {
    {&sharkpack::GameSceneAssets::splashClip, "splash"},
    {&sharkpack::GameSceneAssets::sharkupClip, "sharkup"},
    {&sharkpack::GameSceneAssets::roundOverClip, "roundOver"},
    {&sharkpack::GameSceneAssets::achieveClip, "achieve"},
    {&sharkpack::GameSceneAssets::sharkFloatCollisionClip, "sharkFloatCollision"},
    {&sharkpack::GameSceneAssets::sharkNonFloatCollisionClip, "sharkNonFloatCollision"},
    {&sharkpack::GameSceneAssets::advanceClip, "advance"},
    {&sharkpack::GameSceneAssets::shlaunchClip, "shlaunch"},
    {&sharkpack::GameSceneAssets::evilLaughClip, "evilLaugh"}};

using sharkpack::RegularPackage;
const ClipSlots<RegularPackage> kRegularYelps = {
    {&RegularPackage::guyHeyClip, "guyHey"},       {&RegularPackage::galHeyClip, "galHey"},
    {&RegularPackage::cowboyClip, "cowboy"},       {&RegularPackage::galCreamClip, "galCream"},
    {&RegularPackage::galCrosslegClip, "galCrossleg"}, {&RegularPackage::galNapClip, "galNap"},
    {&RegularPackage::galReadClip, "galRead"},     {&RegularPackage::galTowelClip, "galTowel"},
    {&RegularPackage::guy2Clip, "guy2"},           {&RegularPackage::guyNapClip, "guyNap"},
    {&RegularPackage::guyReadClip, "guyRead"},     {&RegularPackage::guySillyClip, "guySilly"},
    {&RegularPackage::galSelfieClip, "galSelfie"}, {&RegularPackage::guyDisgruntledClip, "guyDisgruntled"}};

using sharkpack::HalloweenPackage;
const ClipSlots<HalloweenPackage> kHalloweenYelps = {
    {&HalloweenPackage::skeletonClip, "skeleton"}, {&HalloweenPackage::ghostClip, "ghost"},
    {&HalloweenPackage::mummyClip, "mummy"},       {&HalloweenPackage::wolfClip, "wolf"},
    {&HalloweenPackage::reaperClip, "reaper"},     {&HalloweenPackage::zombieMClip, "zombieM"},
    {&HalloweenPackage::pumpkinClip, "pumpkin"},   {&HalloweenPackage::witchClip, "witch"},
    {&HalloweenPackage::frankensteinClip, "frankenstein"}, {&HalloweenPackage::vampireClip, "vampire"},
    {&HalloweenPackage::clownClip, "clown"},       {&HalloweenPackage::goblinClip, "goblin"},
    {&HalloweenPackage::zombieWClip, "zombieW"},   {&HalloweenPackage::nurseClip, "nurse"}};

// The holder's type selects the table type, so a table for one package cannot be applied to
// another.
template <class Holder>
void fill(Holder& holder, const ClipSlots<Holder>& slots) {
    for (const auto& [slot, name] : slots) holder.*slot = sound(name);
}

// The returned clips can be dropped, since the cache keeps its own reference.
template <class Holder>
void load(const ClipSlots<Holder>& slots) {
    for (const auto& slot : slots) sound(slot.second);
}

host::AudioClipRef music(bool special) { return sound(special ? "musicSpecial" : "music"); }

}  // namespace

// Sets the clips and the music function only; the templates in the same struct are filled by the
// caller.
void fillGameClips(sharkpack::GameSceneAssets& a) {
    fill(a, kGameClips);
    // The other theme's music loads only once the theme is switched to: each is megabytes.
    a.music = music;
}

void fillYelps(sharkpack::RegularPackage& p) { fill(p, kRegularYelps); }

void fillYelps(sharkpack::HalloweenPackage& p) { fill(p, kHalloweenYelps); }

// The theme's music now; the other theme's once it is switched to.
void preloadGameSounds() {
    load(kGameClips);
    load(kRegularYelps);
    load(kHalloweenYelps);
    // Called just for its effect on the cache. The theme is read at this moment, so a later switch
    // still has its own track to load.
    music(sharkpack::ThemeManager::getInstance().IsSpecialThemeActive());
}

}  // namespace scenes
