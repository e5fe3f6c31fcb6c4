// Prints every text the game can show, one per line: each table's texts, then the characters of the texts the
// game composes in code. tools/web/assets.sh subsets the font to exactly these.
#include <iostream>

#include "localization/tables/LocalizationTables.h"

int main() {
    for (const sharkpack::NamedTable& table : sharkpack::everyLocalizationTable())
        for (const auto& [key, text] : table.getMap()) std::cout << text << '\n';
    std::cout << sharkpack::composedTextCharacters() << '\n';
    return std::cout.good() ? 0 : 1;
}
