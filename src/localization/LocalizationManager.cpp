/*
 * Turns the device's language code into a choice of table and serves texts by key from it. A load
 * parses the code into a Language, finds that language's builder and keeps the built map; lookups
 * then try that map, the English one and "?" in turn. The constructor loads at once, so a manager
 * can answer as soon as it exists. Placeholders and the special theme's wording are applied to
 * copies, leaving the tables unchanged.
 */
#include "localization/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <utility>

#include "host/Host.h"
#include "host/Singleton.h"

namespace sharkpack {

namespace {

using Language = LocalizationManager::Language;

// "zh_Hant-TW" -> {"zh", "hant", "tw"}; a locale's codeset and modifier go: "zh_TW.UTF-8@x" -> {"zh", "tw"}.
std::vector<std::string> subtags(const std::string& code) {
    // Starting with one empty tag keeps back() and front() valid even for an empty code, which
    // gives {""} and so matches no language.
    std::vector<std::string> tags(1);
    for (const char c : code.substr(0, code.find_first_of(".@"))) {
        if (c == '-' || c == '_') {
            tags.emplace_back();
        } else {
            // tolower is undefined for a negative char, so bytes above 127 go through unsigned
            // char first.
            tags.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return tags;
}

// A script subtag decides; otherwise the regions that write traditional characters do.
bool writesTraditionalChinese(const std::vector<std::string>& tags) {
    // The search skips the primary tag; begin() + 1 is valid because subtags returns at least one
    // tag.
    const auto has = [&](const char* tag) { return std::find(tags.begin() + 1, tags.end(), tag) != tags.end(); };
    // Scripts are tested before regions, so "zh-Hans-HK" is simplified although "hk" alone would
    // make it traditional.
    if (has("hant")) return true;
    if (has("hans")) return false;
    return has("tw") || has("hk") || has("mo");
}

Language parseLanguage(const std::string& code) {
    static const std::map<std::string, Language> byPrimaryTag = {
        {"en", Language::English}, {"fr", Language::French},   {"de", Language::German},
        {"it", Language::Italian}, {"ja", Language::Japanese}, {"ko", Language::Korean},
        {"pt", Language::Portuguese}, {"ru", Language::Russian}, {"es", Language::Spanish},
    };
    const std::vector<std::string> tags = subtags(code);
    // A bare "zh" is most often a mainland device.
    if (tags.front() == "zh") return writesTraditionalChinese(tags) ? Language::ChineseTraditional
                                                                     : Language::ChineseSimplified;
    // Outside Chinese only the primary tag counts: "pt_BR" and "pt-PT" share one table, and "C"
    // becomes "c", which is not found and gives Other.
    const auto found = byPrimaryTag.find(tags.front());
    return found == byPrimaryTag.end() ? Language::Other : found->second;
}

using TableBuilder = LocalizationMap (*)();

// The translated table of a language, or null when it has none (English is the default table).
TableBuilder translatedTable(Language language) {
    static const std::map<Language, TableBuilder> tables = {
        {Language::ChineseSimplified, &ChineseSimplifiedMap::getMap},
        {Language::ChineseTraditional, &ChineseTraditionalMap::getMap},
        {Language::French, &FrenchMap::getMap},
        {Language::German, &GermanMap::getMap},
        {Language::Italian, &ItalianMap::getMap},
        {Language::Japanese, &JapaneseMap::getMap},
        {Language::Korean, &KoreanMap::getMap},
        {Language::Portuguese, &PortugueseMap::getMap},
        {Language::Russian, &RussianMap::getMap},
        {Language::Spanish, &SpanishMap::getMap},
    };
    const auto found = tables.find(language);
    return found == tables.end() ? nullptr : found->second;
}

// The result points into the table's own map, so it lasts only as long as that map does.
const std::string* findText(const LocalizationManager::SharedMap& table, LzKey key) {
    if (!table) return nullptr;
    const auto found = table->find(key);
    return found == table->end() ? nullptr : &found->second;
}

// Composite formatting: "{n}" becomes subs[n]; anything else, including "{n}" past the subs, is copied.
std::string format(const std::string& pattern, const std::vector<std::string>& subs) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t open = pattern.find('{', pos);
        const std::size_t close = open == std::string::npos ? open : pattern.find('}', open);
        // With no '{' left, or none that is closed, the rest is copied as it stands after the
        // loop.
        if (close == std::string::npos) break;
        out.append(pattern, pos, open - pos);
        std::size_t index = 0;
        const char* first = pattern.data() + open + 1;
        const char* last = pattern.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // The number must fill the braces: "{0}" passes, while "{}", "{1x}" and "{-1}" do not.
        if (error == std::errc() && end == last && index < subs.size()) {
            out += subs[index];
            // Scanning goes on behind the placeholder, so a "{1}" inside an inserted text is not
            // replaced in turn.
            pos = close + 1;
        } else {
            // Only the brace is copied and the scan resumes right behind it, so a placeholder
            // further in is still found: "{{0}" gives "{" and then subs[0].
            out += '{';
            pos = open + 1;
        }
    }
    if (pos < pattern.size()) out.append(pattern, pos);
    return out;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` cannot loop
    // forever. `from` must not be empty, since an empty string is found at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// `from` is matched as a case-sensitive substring, so "sunbather" to "monster" also turns
// "sunbathers" into "monsters".
struct ThemeWording {
    LzKey key;
    const char* from;
    const char* to;
};

// The special theme renames the sunbathers; only the English texts are reworded.
constexpr ThemeWording kSpecialThemeWording[] = {
    {LzKey::Instruct2, "sunbathers", "monsters"},
    {LzKey::Instruct3, "sunbathers", "monsters"},
    {LzKey::HintDescription, "sunbather", "monster"},
};

}  // namespace

namespace {
host::SingletonSlot<LocalizationManager> slot;
}

LocalizationManager& LocalizationManager::getInstance() {
    return slot.get([] {
        // The current host is looked up at each load rather than captured here, so a later
        // LoadLocalizedText asks the host of that moment.
        return std::make_unique<LocalizationManager>([] { return host::Host::current().platform().systemLanguage(); });
    });
}

void LocalizationManager::resetInstance() { slot.reset(); }

bool LocalizationManager::hasTable(const std::string& code) { return parseLanguage(code) != Language::Other; }

LocalizationManager::LocalizationManager(LanguageSource systemLanguage) : systemLanguage_(std::move(systemLanguage)) {
    LoadLocalizedText();
}

void LocalizationManager::LoadLocalizedText() {
    const Language language = parseLanguage(systemLanguage_());
    if (!defaultLoaded_) {
        defaultLoaded_ = true;
        defaultLocalizedText_ = std::make_shared<const LocalizationMap>(DefaultLocalizationMap::getMap());
    }
    // parseLanguage never returns Unknown, so the first load always gets past this.
    if (language == currentLanguageCode_) return;
    // Recorded even when no table follows: for Other, localizedText_ stays as it was (null on the
    // first load) while isEnglishDevice turns false.
    currentLanguageCode_ = language;
    if (language == Language::English) {
        // English shares the default map instead of building a second one.
        localizedText_ = defaultLocalizedText_;
    } else if (const TableBuilder build = translatedTable(language)) {
        localizedText_ = std::make_shared<const LocalizationMap>(build());
    }
}

const std::string& LocalizationManager::GetString(LzKey key) const {
    if (const std::string* text = findText(localizedText_, key)) return *text;
    if (const std::string* text = findText(defaultLocalizedText_, key)) return *text;
    return missingTextString_;
}

std::string LocalizationManager::GetString(LzKey key, const std::vector<std::string>& subs) const {
    return format(GetString(key), subs);
}

std::string LocalizationManager::themedString(LzKey key, bool specialThemeActive) const {
    std::string text = GetString(key);
    if (!specialThemeActive || !isEnglishDevice()) return text;
    // The loop doesn't stop at a match, so one key may have several rows, applied in order.
    for (const ThemeWording& wording : kSpecialThemeWording) {
        if (wording.key == key) replaceAll(text, wording.from, wording.to);
    }
    return text;
}

}  // namespace sharkpack
