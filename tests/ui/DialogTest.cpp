/*
 * Opens the dialog over a running game and checks where its parts land, what its buttons do and
 * when it accepts, hides or refuses a request. The fixture starts a game first and then keeps a
 * pointer to that game's dialog. To look at the contents, a test passes a config to ShowDialog,
 * lets enough time pass for the panel to open and fill, and then reads the buttons and labels.
 * Stored scores and the platform language are set before a final dialog opens, because its
 * best-score line depends on both.
 */
#include <stdexcept>

#include "host/Camera.h"
#include "host/Render.h"
#include "persistence/SavedData.h"
#include "ui/DialogScript.h"
#include "support/GameFixture.h"
#include "themes/ThemeManager.h"

namespace {

using sharkpack::DialogAction;
using sharkpack::DialogConfig;
using sharkpack::DialogScript;

class DialogTest : public testing_support::GameTest {
protected:
    DialogScript* d = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        startGame();
        d = &dialog();
    }
    // Captions count up from b0 and the actions do nothing, so layout tests can tell buttons apart
    // without side effects. With n = 0 the list stays empty.
    DialogConfig withButtons(int n, bool isFinal) {
        DialogConfig c;
        c.title = "t";
        c.isFinal = isFinal;
        for (int i = 0; i < n; ++i) c.buttStuffs.emplace_back("b" + std::to_string(i), [] {});
        return c;
    }
    void open(DialogConfig c) {
        ASSERT_TRUE(d->ShowDialog(std::move(c)));
        runFor(0.55f);  // the panel springs open, then fills
    }
    // Looks the name up in the whole scene and dereferences the result, so the object must already
    // exist. With two dialogs alive the name alone does not say whose part is meant.
    host::Vec2 at(const char* name) { return host->scene()->find(name)->rect()->anchoredPosition; }
};

TEST_F(DialogTest, ButtonColumnsCentreOnTheirLine) {
    // Buttons stand 225 apart and the column's middle stays put: -295 normally, -370 on a final
    // dialog. Two plain buttons therefore sit at -295 + 112.5 = -182.5 and -295 - 112.5 = -407.5,
    // and three final ones at -370 and 225 to either side.
    const struct {
        int buttons;
        bool isFinal;
        std::vector<float> ys;
    } table[] = {{1, false, {-295}}, {2, false, {-182.5f, -407.5f}}, {3, true, {-145, -370, -595}}, {1, true, {-370}}};
    for (const auto& c : table) {
        open(withButtons(c.buttons, c.isFinal));
        // The list is unset until the panel has filled, so it is asserted before being
        // dereferenced, and its size before being indexed.
        ASSERT_TRUE(d->butts);
        ASSERT_EQ(d->butts->size(), c.ys.size());
        for (size_t i = 0; i < c.ys.size(); ++i)
            EXPECT_FLOAT_EQ((*d->butts)[i]->rect()->anchoredPosition.y, c.ys[i]) << c.buttons << " buttons";
        d->HideDialog();
        frames(1);
    }
}

TEST_F(DialogTest, TitleScoreAndMessageTakeTheirPlaces) {
    DialogConfig plain = withButtons(1, false);
    open(plain);
    EXPECT_EQ(at("titty"), (host::Vec2{0, 100})) << "no score";
    EXPECT_EQ(host->scene()->find("scoreyo"), nullptr);
    d->HideDialog();
    frames(1);

    DialogConfig withMessage = withButtons(1, false);
    withMessage.msg = "aim at the raft";
    open(withMessage);
    EXPECT_EQ(at("titty"), (host::Vec2{0, 160}));
    ASSERT_TRUE(d->msgLabel);
    EXPECT_EQ(d->msgLabel->rect()->anchoredPosition, (host::Vec2{0, 110}));
    d->HideDialog();
    frames(1);

    // The stored best (57) differs from the score shown (12), so the checks below can tell which
    // number each text took.
    sharkpack::SavedData::getInstance().newScore(57);
    DialogConfig final = withButtons(1, true);
    final.scoreToShow = 12;
    open(final);
    EXPECT_EQ(at("titty"), (host::Vec2{0, 160}));
    host::GameObject& score = *host->scene()->find("scoreyo");
    EXPECT_EQ(score.rect()->anchoredPosition, (host::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(score.get<host::Text>()->fontSize, 140);
    EXPECT_EQ(score.get<host::Text>()->text, "12");
    bool best = false;
    int trophies = 0;
    // The best-score line is recognised by its exact words, while the trophies are counted by
    // name: the comparison adds 1 for a match and 0 otherwise.
    host->scene()->forEachObject([&](host::GameObject& o) {
        if (auto* t = o.get<host::Text>(); t && t->text == "best score: 57") best = true;
        trophies += o.name() == "trophy";
    });
    EXPECT_TRUE(best);
    EXPECT_EQ(trophies, 2);
    EXPECT_NE(host->scene()->find("sharkPicture"), nullptr) << "the final layout shows the shark";
}

// The final dialog's best-score line speaks the player's language, in the words of the HUD's label.
class FinalDialogInLanguage : public DialogTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The language has to be chosen before the base SetUp starts the game and builds its
        // texts.
        platform.language = GetParam();
        DialogTest::SetUp();
    }
};

TEST_P(FinalDialogInLanguage, ShowsTheBestScoreAsTheHudDoes) {
    sharkpack::SavedData::getInstance().newScore(57);
    open(withButtons(1, true));
    const std::string hud = host->scene()->find("BestScoreLabel")->get<host::Text>()->text;
    // Keeps the HUD's wording up to its last character that is not a digit, then appends the new
    // best: "best score: 0" becomes "best score: " and then "best score: 57". The HUD's own number
    // does not matter this way. The search below skips the HUD label, which could otherwise
    // satisfy the check by itself.
    const std::string expected = hud.substr(0, hud.find_last_not_of("0123456789") + 1) + "57";
    bool shown = false;
    host->scene()->forEachObject([&](host::GameObject& o) {
        if (auto* t = o.get<host::Text>(); t && t->text == expected && o.name() != "BestScoreLabel") shown = true;
    });
    EXPECT_TRUE(shown) << expected;
}

INSTANTIATE_TEST_SUITE_P(Languages, FinalDialogInLanguage, testing::Values("en", "de", "ru", "ja", "zh-Hans"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "zh-Hans" becomes "zh_Hans".
                             for (char& c : name) c = c == '-' ? '_' : c;
                             return name;
                         });

TEST_F(DialogTest, APlayAgainSymbolSitsBesideTheButtonText) {
    DialogConfig c = withButtons(1, false);
    c.playAgainSymbol = true;
    open(c);
    host::GameObject& button = *(*d->butts)[0];
    host::Text& text = *button.getInChildren<host::Text>();
    // The symbol's place follows from the text's width: half of it to the left of centre, then
    // 25.5 more. A text 100 wide puts the symbol at -75.5, while the text itself moves 50 to the
    // right.
    const float w = text.preferredWidth();
    host::GameObject& symbol = *host->scene()->find("playAgainSymbol");
    EXPECT_EQ(symbol.parent(), &button);
    EXPECT_FLOAT_EQ(symbol.rect()->anchoredPosition.x, -0.5f * w - 25.5f);
    EXPECT_FLOAT_EQ(symbol.rect()->anchoredPosition.y, -4);
    EXPECT_FLOAT_EQ(text.object().rect()->anchoredPosition.x, 50);
}

TEST_F(DialogTest, AnyPressDisablesEveryButtonSoAnActionRunsOnce) {
    int runs = 0;
    DialogConfig c;
    // A button without a caption falls back to "OK". Both actions raise the same counter, so a
    // second run shows up whichever button caused it.
    c.buttStuffs.emplace_back(std::nullopt, [&] { ++runs; });
    c.buttStuffs.emplace_back("other", [&] { ++runs; });
    open(c);
    host::Button& first = *(*d->butts)[0]->get<host::Button>();
    EXPECT_EQ((*d->butts)[0]->getInChildren<host::Text>()->text, "OK");
    // Two quick presses through the touch screen, as a player would.
    auto press = [&](host::GameObject& button) {
        // A frame runs between finger down and finger up, so the game sees the press and the
        // release as separate steps.
        const host::Vec2 p = host::screenPointOf(button);
        host->input().pointerDown(0, p);
        frames(1);
        host->input().pointerUp(0, p);
        frames(1);
    };
    press(first.object());
    press(first.object());
    press(*(*d->butts)[1]);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(d->buttsDisabled);
    EXPECT_FALSE(first.interactable);
}

TEST_F(DialogTest, ASecondDialogIsRefusedWhileOneIsOpeningOrShown) {
    ASSERT_TRUE(d->ShowDialog(withButtons(1, false)));
    // No time has passed since the first request, so this one meets a panel that is still opening;
    // the next one, after 0.6 seconds, meets a filled dialog. The button count then shows that the
    // refused config replaced nothing. Hiding takes effect at once, and a new dialog is accepted
    // without a frame in between.
    EXPECT_FALSE(d->ShowDialog(withButtons(2, false))) << "still opening";
    runFor(0.6f);
    EXPECT_FALSE(d->ShowDialog(withButtons(2, false)));
    EXPECT_EQ(d->butts->size(), 1u);
    d->HideDialog();
    EXPECT_FALSE(d->IsShowing());
    EXPECT_TRUE(d->ShowDialog(withButtons(2, false)));
}

TEST_F(DialogTest, ThePanelOpensOnTheRealClockAndAnEarlyHideSkipsTheFilling) {
    host->time().timeScale = 0;
    open(withButtons(1, false));
    EXPECT_TRUE(d->butts) << "a frozen game clock does not hold the dialog";
    d->HideDialog();
    frames(1);
    ASSERT_TRUE(d->ShowDialog(withButtons(1, false)));
    // At 0.2 seconds the panel is still opening and nothing is filled in. The 0.6 seconds after
    // the hide go past the point where filling would have happened, so a fill left pending would
    // show up as buttons or a title.
    runFor(0.2f);
    d->HideDialog();
    runFor(0.6f);
    EXPECT_FALSE(d->butts);
    EXPECT_EQ(host->scene()->find("titty"), nullptr);
}

TEST_F(DialogTest, TheBackKeyDoesNotQuitThroughAnOpenDialog) {
    open(withButtons(1, false));
    host->input().pressBack();
    frames(1);
    EXPECT_FALSE(host->quitRequested());
}

// The game's dialog stays alive, hidden, under the menu's: each dialog fills and recolours only its own parts.
TEST_F(DialogTest, EachDialogReachesOnlyItsOwnParts) {
    open(withButtons(1, false));
    game().GoToMenu();
    frames(1);
    host::GameObject& menuObject = *host->scene()->find("DialogMenu");
    DialogScript& menu = *menuObject.get<DialogScript>();
    // Both dialogs name their title alike, so the search covers only the children of the given
    // dialog. It returns a reference and has no null to give back, hence the throw.
    auto titleOf = [](const host::GameObject& dialogObject) -> host::GameObject& {
        for (host::GameObject* child : dialogObject.children())
            if (child->name() == "titty") return *child;
        throw std::logic_error("no title");
    };
    host::GameObject& gameTitle = titleOf(d->object());
    const host::Color gameTitleColour = gameTitle.getInChildren<host::Text>()->color();
    // Only the menu's dialog gets a message, which moves its title to 160, while the game's title
    // belongs at 100. Different expected places reveal a dialog that moved the other's title.
    DialogConfig withMessage = withButtons(1, false);
    withMessage.msg = "m";
    ASSERT_TRUE(menu.ShowDialog(withMessage));
    runFor(0.55f);
    EXPECT_EQ(titleOf(menuObject).rect()->anchoredPosition, (host::Vec2{0, 160})) << "the menu's title moves up";
    EXPECT_EQ(gameTitle.rect()->anchoredPosition, (host::Vec2{0, 100})) << "the game's title stays";
    sharkpack::ThemeManager::getInstance().ToggleTheme();
    menu.HandleThemeChange();
    const host::Color newPrimary = sharkpack::ThemeManager::getInstance().GetGameTextPrimaryColor();
    // If both themes had the same colour, the two checks below would pass without proving
    // anything.
    ASSERT_NE(newPrimary, gameTitleColour);
    EXPECT_EQ(titleOf(menuObject).getInChildren<host::Text>()->color(), newPrimary);
    EXPECT_EQ(gameTitle.getInChildren<host::Text>()->color(), gameTitleColour) << "the game's title keeps its colour";
}

}  // namespace

