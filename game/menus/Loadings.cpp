/*
 * Turns the stored mode and level number into a scene name and loads that scene once a timed bar
 * is full. The bar measures only elapsed time, as the load starts after it. update reads the
 * choice from Prefs when the bar is full, so the menu must have stored it by then, and asked_
 * keeps one scene from being requested in every frame. OkBtn goes the other way: it closes the
 * alert panels and raises the static Alert flag, which MainMenuManager_AP polls.
 */
#include "game/menus/Loadings.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/state/Keys.h"

namespace sky {
namespace {

constexpr const char* kMainMenu = "MainMenu";

// Missions 2 to 7 share one scene and 8 to 15 another; the scene reads "NewLevels" to set up.
constexpr const char* kMissionScenes[] = {
    "Levl1_Final",     "Levl3.3 Final",   "Levl3.3 Final",   "Levl3.3 Final",   "Levl3.3 Final",
    "Levl3.3 Final",   "Levl3.3 Final",   "Levl4.3 Final 1", "Levl4.3 Final 1", "Levl4.3 Final 1",
    "Levl4.3 Final 1", "Levl4.3 Final 1", "Levl4.3 Final 1", "Levl4.3 Final 1", "Levl4.3 Final 1",
};
// The order is the level order, since pick uses level − 1 as the index.
constexpr const char* kTrainingScenes[] = {
    "Level1NewMode", "Level2NewMode", "Level3NewMode", "Level4NewMode", "Level5NewMode",
    "Level6NewMode", "Level7NewMode", "Level8NewMode", "Level9NewMode", "Level10NewMode",
};
// Rescue levels 7 and 8 play in the same scene.
constexpr const char* kRescueScenes[] = {
    "Rescue_Level7New2", "Rescue_Level7New3", "Rescue_Level7New4", "Rescue_Level7New5",
    "Rescue_Level7New6", "Rescue_Level7New7", "Rescue_Level7New8", "Rescue_Level7New8",
};

template <std::size_t N>
const char* pick(const char* const (&scenes)[N], int level) {
    // Levels count from 1, so level 3 gives scenes[2]. Zero and negative numbers must leave here,
    // because the cast below would turn a negative one into a huge value and return the main menu.
    if (level <= 0) return nullptr;
    if (std::size_t(level) > N) return kMainMenu;  // the mode is finished
    return scenes[level - 1];
}

}  // namespace

void Loadings::registerType() {
    TypeRegistry::add<Loadings>("Loadings")
        .field("btnsound", &Loadings::btnsound)
        .field("loadingbar", &Loadings::loadingbar)
        .field("currentamount", &Loadings::currentamount)
        .field("speed", &Loadings::speed)
        .field("Alertpnl_1", &Loadings::Alertpnl_1)
        .field("Alertpnl_2", &Loadings::Alertpnl_2)
        .field("Alertpnl_3", &Loadings::Alertpnl_3)
        .field("Alertpnl_4", &Loadings::Alertpnl_4)
        .field("Alertpnl_5", &Loadings::Alertpnl_5)
        .field("Alertpnl_6", &Loadings::Alertpnl_6)
        .method("OkBtn", &Loadings::OkBtn)
        .staticField("Alert", &Loadings::Alert)
        .staticField("plane1_Alert", &Loadings::plane1_Alert)
        .staticField("plane2_Alert", &Loadings::plane2_Alert)
        .staticField("plane3_Alert", &Loadings::plane3_Alert)
        .staticField("plane4_Alert", &Loadings::plane4_Alert)
        .staticField("plane5_Alert", &Loadings::plane5_Alert)
        .staticField("plane6_Alert", &Loadings::plane6_Alert);
}

// The result points to a string literal, so callers may keep it without copying; an unknown mode
// gives nullptr, as does a level below 1.
const char* Loadings::sceneFor(int mode, int level) {
    switch (mode) {
        case keys::ModeMissions:
            return pick(kMissionScenes, level);
        case keys::ModeTraining:
            return pick(kTrainingScenes, level);
        case keys::ModeRescue:
            return pick(kRescueScenes, level);
        default:
            return nullptr;
    }
}

void Loadings::onEnable() {
    // An opening after a completed fill starts from an empty bar; a half-filled one goes on.
    if (currentamount >= kFull) currentamount = 0;
    // Forgetting the last request lets the same level be loaded again at the next opening.
    asked_ = nullptr;
}

void Loadings::start() {
    bar_ = loadingbar ? loadingbar->getComponent<Image>() : nullptr;
    if (!bar_) Log::error("MENU: " + gameObject().path() + ": Loadings.loadingbar carries no Image");
    if (bar_) bar_->setFillAmount(0);
}

void Loadings::update() {
    if (currentamount < kFull) {
        currentamount += speed * Time::deltaTime();
    } else {
        const int mode = Prefs::getInt(keys::ModeSelection);
        // Stays 0 for an unknown mode; sceneFor then returns nullptr and nothing is loaded.
        int level = 0;
        switch (mode) {
            case keys::ModeMissions:
                level = Prefs::getInt(keys::NewLevels);
                break;
            case keys::ModeTraining:
                level = Prefs::getInt(keys::T_NewLevels);
                break;
            case keys::ModeRescue:
                level = Prefs::getInt(keys::R_NewLevels);
                break;
            default:
                break;
        }
        // A load that works replaces this scene at the start of the next frame; one that fails (its file
        // is missing) would only fail again, so each scene is asked for once per opening.
        if (const char* scene = sceneFor(mode, level); scene && scene != asked_) {
            SceneManager::load(scene);
            // The check above compares addresses, not text. If the stored choice changes to
            // another scene while the bar is full, that scene is still requested.
            asked_ = scene;
        }
    }
    showProgress();
}

void Loadings::showProgress() {
    // The last step may pass kFull: an amount of 101 gives a fill of 1.01.
    if (Image* bar = bar_.get()) bar->setFillAmount(currentamount / kFull);
}

void Loadings::OkBtn() {
    if (Prefs::getInt(keys::Sounds_on) == 1 && btnsound) btnsound->play();
    for (const Ref<GameObject>* panel :
         {&Alertpnl_1, &Alertpnl_2, &Alertpnl_3, &Alertpnl_4, &Alertpnl_5, &Alertpnl_6})
        if (GameObject* p = panel->get()) p->setActive(false);
    // MainMenuManager_AP::update answers this flag by hiding the loading panel, opening the
    // aircraft selection and clearing the flag.
    Alert = true;
}

}  // namespace sky
