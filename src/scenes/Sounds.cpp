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
    auto [it, fresh] = loaded.try_emplace(name);
    if (fresh) it->second = host::AudioClip::loadWavOrOgg(host::assetPath("sounds/" + name + ".wav"));
    return it->second;
}

namespace {

using ClipSlot = std::pair<host::AudioClipRef*, const char*>;

void fill(std::initializer_list<ClipSlot> slots) {
    for (const auto& [slot, name] : slots) *slot = sound(name);
}

}  // namespace

void fillGameClips(sharkpack::GameSceneAssets& a) {
    fill({{&a.splashClip, "splash"},
          {&a.sharkupClip, "sharkup"},
          {&a.roundOverClip, "roundOver"},
          {&a.achieveClip, "achieve"},
          {&a.sharkFloatCollisionClip, "sharkFloatCollision"},
          {&a.sharkNonFloatCollisionClip, "sharkNonFloatCollision"},
          {&a.advanceClip, "advance"},
          {&a.shlaunchClip, "shlaunch"},
          {&a.evilLaughClip, "evilLaugh"}});
    const auto music = [](bool special) { return sound(special ? "musicSpecial" : "music"); };
    // The theme's music now, while the scene loads; the other theme's only once the theme is switched.
    music(sharkpack::ThemeManager::getInstance().IsSpecialThemeActive());
    a.music = music;
}

void fillYelps(sharkpack::RegularPackage& p) {
    fill({{&p.guyHeyClip, "guyHey"},       {&p.galHeyClip, "galHey"},         {&p.cowboyClip, "cowboy"},
          {&p.galCreamClip, "galCream"},   {&p.galCrosslegClip, "galCrossleg"}, {&p.galNapClip, "galNap"},
          {&p.galReadClip, "galRead"},     {&p.galTowelClip, "galTowel"},     {&p.guy2Clip, "guy2"},
          {&p.guyNapClip, "guyNap"},       {&p.guyReadClip, "guyRead"},       {&p.guySillyClip, "guySilly"},
          {&p.galSelfieClip, "galSelfie"}, {&p.guyDisgruntledClip, "guyDisgruntled"}});
}

void fillYelps(sharkpack::HalloweenPackage& p) {
    fill({{&p.skeletonClip, "skeleton"}, {&p.ghostClip, "ghost"},       {&p.mummyClip, "mummy"},
          {&p.wolfClip, "wolf"},         {&p.reaperClip, "reaper"},     {&p.zombieMClip, "zombieM"},
          {&p.pumpkinClip, "pumpkin"},   {&p.witchClip, "witch"},       {&p.frankensteinClip, "frankenstein"},
          {&p.vampireClip, "vampire"},   {&p.clownClip, "clown"},       {&p.goblinClip, "goblin"},
          {&p.zombieWClip, "zombieW"},   {&p.nurseClip, "nurse"}});
}

}  // namespace scenes
