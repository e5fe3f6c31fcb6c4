#pragma once

#include <vector>

#include "Voice.h"

namespace soundgen {

// Mouth shapes (adult male formants, Hz).
namespace mouth {
constexpr Formants kEe{270, 2290, 3010};   // "eek"
constexpr Formants kIh{390, 1990, 2550};   // "yikes" glide end
constexpr Formants kEh{530, 1840, 2480};   // "hey"
constexpr Formants kAe{660, 1720, 2410};   // "snarl"
constexpr Formants kAh{730, 1090, 2440};   // "ha"
constexpr Formants kAw{570, 840, 2410};    // "ow" start
constexpr Formants kOh{460, 850, 2500};    // "whoa"
constexpr Formants kUh{640, 1190, 2390};   // "huh"
constexpr Formants kOo{300, 870, 2240};    // "ooo"
constexpr Formants kUu{440, 1020, 2240};   // "oof"
constexpr Formants kW{290, 610, 2150};
constexpr Formants kY{260, 2300, 3100};
constexpr Formants kR{400, 1100, 1500};
constexpr Formants kL{360, 1000, 2700};
constexpr Formants kM{250, 1000, 2200};
}  // namespace mouth

// Building blocks.
Phone onset(Formants shape, float seconds);                      // voicing swells in
Phone vowel(Formants shape, float seconds, float pitch = 1);     // voiced
Phone hum(Formants shape, float seconds, float pitch = 1);       // a closed-mouth nasal
Phone aspirate(Formants shape, float seconds);                   // "h" in the shape of what follows
Phone hush(Formants shape, float seconds, float hz, float level);  // a fricative: "s", "f", "sh"
Phone stop(Formants shape, float seconds);                       // the silent closure before a plosive
Phone burst(Formants shape, float hz);                           // the release of a plosive
Phone fade(Formants shape, float seconds, float pitch = 1);     // voicing dies away

// Short exclamations (phone sequences a Speaker turns into a voice).
std::vector<Phone> hey(float lift = 1);
std::vector<Phone> ow();
std::vector<Phone> eek();
std::vector<Phone> whoa();
std::vector<Phone> yikes();
std::vector<Phone> oof();
std::vector<Phone> hmph();
std::vector<Phone> huh();
std::vector<Phone> yeeOuch();
std::vector<Phone> whoop();

// Monster sounds.
std::vector<Phone> hollowAh();
std::vector<Phone> wooo();
std::vector<Phone> groan();
std::vector<Phone> howl();
std::vector<Phone> breathyHiss();
std::vector<Phone> moan();
std::vector<Phone> rrragh();
std::vector<Phone> bleh();
std::vector<Phone> snarl();
std::vector<Phone> shriek();
std::vector<Phone> mwa();
// "ha-ha-ha": `count` syllables of `syllable` seconds, the pitch stepping by `pitchStep` from `pitch`.
std::vector<Phone> cackle(Formants shape, int count, float syllable, float pitch, float pitchStep);

// Joins utterances into one.
std::vector<Phone> operator+(std::vector<Phone> first, const std::vector<Phone>& second);

}  // namespace soundgen
