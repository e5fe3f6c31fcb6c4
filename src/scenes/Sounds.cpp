#include "scenes/Sounds.h"

#include <unordered_map>

#include "host/Assets.h"
#include "themes/HalloweenPackage.h"
#include "themes/RegularPackage.h"

namespace scenes {

host::AudioClipRef sound(const std::string& name) {
    static std::unordered_map<std::string, host::AudioClipRef> loaded;
    auto [it, fresh] = loaded.try_emplace(name);
    if (fresh) it->second = host::AudioClip::loadWav(host::assetPath("sounds/" + name + ".wav"));
    return it->second;
}

void fillGameClips(sharkpack::GameSceneAssets& a) {
    a.splashClip = sound("splash");
    a.sharkupClip = sound("sharkup");
    a.roundOverClip = sound("roundOver");
    a.achieveClip = sound("achieve");
    a.sharkFloatCollisionClip = sound("sharkFloatCollision");
    a.sharkNonFloatCollisionClip = sound("sharkNonFloatCollision");
    a.advanceClip = sound("advance");
    a.shlaunchClip = sound("shlaunch");
    a.evilLaughClip = sound("evilLaugh");
    a.musicClip = sound("music");
    a.musicSpecialClip = sound("musicSpecial");
}

void fillYelps(sharkpack::RegularPackage& p) {
    const std::pair<host::AudioClipRef*, const char*> yelps[] = {
        {&p.guyHeyClip, "guyHey"},       {&p.galHeyClip, "galHey"},         {&p.cowboyClip, "cowboy"},
        {&p.galCreamClip, "galCream"},   {&p.galCrosslegClip, "galCrossleg"}, {&p.galNapClip, "galNap"},
        {&p.galReadClip, "galRead"},     {&p.galTowelClip, "galTowel"},     {&p.guy2Clip, "guy2"},
        {&p.guyNapClip, "guyNap"},       {&p.guyReadClip, "guyRead"},       {&p.guySillyClip, "guySilly"},
        {&p.galSelfieClip, "galSelfie"}, {&p.guyDisgruntledClip, "guyDisgruntled"}};
    for (const auto& [slot, name] : yelps) *slot = sound(name);
}

void fillYelps(sharkpack::HalloweenPackage& p) {
    const std::pair<host::AudioClipRef*, const char*> yelps[] = {
        {&p.skeletonClip, "skeleton"}, {&p.ghostClip, "ghost"},       {&p.mummyClip, "mummy"},
        {&p.wolfClip, "wolf"},         {&p.reaperClip, "reaper"},     {&p.zombieMClip, "zombieM"},
        {&p.pumpkinClip, "pumpkin"},   {&p.witchClip, "witch"},       {&p.frankensteinClip, "frankenstein"},
        {&p.vampireClip, "vampire"},   {&p.clownClip, "clown"},       {&p.goblinClip, "goblin"},
        {&p.zombieWClip, "zombieW"},   {&p.nurseClip, "nurse"}};
    for (const auto& [slot, name] : yelps) *slot = sound(name);
}

}  // namespace scenes
