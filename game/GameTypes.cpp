/*
 * Gathers the registration of the game's own classes behind a single call, registerGameTypes().
 * Three free functions run first, then the static registerType() of one class after another,
 * grouped much like the include folders: ads, audio, cameras, flight, menus, mission, scenery and
 * store. What gets registered for a class is decided in its own registerType(); this list only
 * decides that it runs, and when. A class added to the game in the same way needs both its include
 * above and its line below.
 */
#include "game/GameTypes.h"

#include "game/UiAnimationProperties.h"
#include "game/ads/AdManager.h"
#include "game/ads/Gameplayads.h"
#include "game/ads/SettingAds.h"
#include "game/ads/StaticAd_Mode.h"
#include "game/audio/MyAudioSettings.h"
#include "game/audio/PlaySound.h"
#include "game/cameras/AccelerometerCalibrator.h"
#include "game/cameras/CamController.h"
#include "game/cameras/CockpitCam.h"
#include "game/cameras/CompletionShot.h"
#include "game/cameras/LookatAirplan.h"
#include "game/cameras/MainCameraSwipe.h"
#include "game/cameras/MinimapCamera.h"
#include "game/cameras/SmoothFollowBB.h"
#include "game/cameras/SmoothFollowBB1.h"
#include "game/cameras/SmoothFollowCSharp.h"
#include "game/cameras/SmoothMouseLook.h"
#include "game/cameras/Smooth_Look_At.h"
#include "game/cameras/ViewSwitcher.h"
#include "game/cameras/rotate_cam.h"
#include "game/flight/Aircraft_Handle.h"
#include "game/flight/AltitudeReadout.h"
#include "game/flight/AttitudePicture.h"
#include "game/flight/BlastExplosion.h"
#include "game/flight/FuelHandling.h"
#include "game/flight/Fuel_count_down.h"
#include "game/flight/GroundShadow.h"
#include "game/flight/HeliController.h"
#include "game/flight/HeliGhumayoo.h"
#include "game/flight/JoyBtns_On.h"
#include "game/flight/RotateProperller.h"
#include "game/flight/Rotate_propeller_new.h"
#include "game/flight/Yoke.h"
#include "game/flight/chk_collider.h"
#include "game/flight/collisionDetect.h"
#include "game/flight/plane_activator.h"
#include "game/flight/rayCast.h"
#include "game/flight/speedometer.h"
#include "game/menus/BackKeyButton.h"
#include "game/menus/BuyPriceLabel.h"
#include "game/menus/GameSplash_AP.h"
#include "game/menus/LoadFailNotice.h"
#include "game/menus/LoadingSplash.h"
#include "game/menus/Loadings.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/menus/Menu_Manager.h"
#include "game/menus/RecueLevelSelect.h"
#include "game/menus/Rescue.h"
#include "game/menus/levelslect_AP.h"
#include "game/menus/levelslect_trainny.h"
#include "game/menus/sliderMgr.h"
#include "game/menus/unlocking.h"
#include "game/menus/unlocking_trainny.h"
#include "game/mission/ArrowLine1.h"
#include "game/mission/ArrowMoving.h"
#include "game/mission/Arrowmovement.h"
#include "game/mission/ButtonTrigger.h"
#include "game/mission/ClassicAircraft.h"
#include "game/mission/ClassicUnlock.h"
#include "game/mission/Destroyer.h"
#include "game/mission/Destruct.h"
#include "game/mission/EnterCalls.h"
#include "game/mission/EntryFeeGate.h"
#include "game/mission/FlightMap.h"
#include "game/mission/FlightRecorder.h"
#include "game/mission/Follow_Checkpoints.h"
#include "game/mission/FuelGaugeNow.h"
#include "game/mission/GameManager_AP.h"
#include "game/mission/HandScripts.h"
#include "game/mission/HiddenOnLevelEnd.h"
#include "game/mission/LandingZoneMarks.h"
#include "game/mission/LevelCompRecue.h"
#include "game/mission/LevelUnlocked.h"
#include "game/mission/Levelcomplete.h"
#include "game/mission/Levelcomplete_trainny.h"
#include "game/mission/Lvl5Scripts.h"
#include "game/mission/MissionGroups.h"
#include "game/mission/ObjectOn.h"
#include "game/mission/OneTimeButton.h"
#include "game/mission/RotateCheckpoint.h"
#include "game/mission/RouteLine.h"
#include "game/mission/RoutePointer.h"
#include "game/mission/SingleCalled.h"
#include "game/mission/StoryCompletion.h"
#include "game/mission/Thunder.h"
#include "game/mission/Thunder2.h"
#include "game/mission/animateArrow.h"
#include "game/mission/city.h"
#include "game/mission/destroyThis.h"
#include "game/mission/destroy_this.h"
#include "game/mission/disable_this.h"
#include "game/mission/indictorDir.h"
#include "game/mission/objectives.h"
#include "game/mission/objectives_trainny.h"
#include "game/mission/segal_mov.h"
#include "game/mission/triggerEnterRing.h"
#include "game/scenery/AircraftControl.h"
#include "game/scenery/AirportAnimationProperties.h"
#include "game/scenery/Device_Size.h"
#include "game/scenery/FPS60.h"
#include "game/scenery/GlobalObjectFogController.h"
#include "game/scenery/HaloMaker.h"
#include "game/scenery/HangarGateControl.h"
#include "game/scenery/LightOutIn.h"
#include "game/scenery/MovingTextures.h"
#include "game/scenery/MovingTextures_AP.h"
#include "game/scenery/ObjectFogController.h"
#include "game/scenery/Rotate1.h"
#include "game/scenery/Rotate2.h"
#include "game/scenery/Rotate3.h"
#include "game/scenery/Rotate4.h"
#include "game/scenery/Rotate5.h"
#include "game/scenery/Rotate6.h"
#include "game/scenery/Rotate7.h"
#include "game/scenery/TerrainGround.h"
#include "game/scenery/Translate.h"
#include "game/scenery/blink.h"
#include "game/scenery/rotate_me.h"
#include "game/scenery/staring_rotation.h"
#include "game/state/SharedStateTypes.h"
#include "game/store/StoreChoice.h"
#include "game/store/Store_Manager.h"

namespace sky {

// Unlike registerUiTypes() there is no run-once guard here, so a second call goes through the
// whole list again. The calls run strictly one after another and no result is looked at.
void registerGameTypes() {
    // These three are free functions, not members of a component class, and all have returned
    // before the first registerType() below starts. Keep them in front if a class comes to rely on
    // what they set up.
    registerSharedStateTypes();
    registerUiAnimationProperties();
    // Its header sits among the scenery ones, but the call belongs to this opening group, so do
    // not look for it beside the scenery classes further down.
    registerAirportAnimationProperties();
    // The ads classes. From here to the end each call is to a static member, so no object of the
    // class has to exist yet.
    AdManager::registerType();
    Gameplayads::registerType();
    SettingAds::registerType();
    StaticAd_Mode::registerType();
    // The audio classes.
    MyAudioSettings::registerType();
    PlaySound::registerType();
    // The camera classes, one call for each header included from the cameras folder.
    AccelerometerCalibrator::registerType();
    CamController::registerType();
    CockpitCam::registerType();
    CompletionShot::registerType();
    // Placed ahead of LookatAirplan although its include comes later. Calls and includes are not
    // in the same order throughout, so compare the two lists by name, not by position.
    ViewSwitcher::registerType();
    LookatAirplan::registerType();
    MainCameraSwipe::registerType();
    MinimapCamera::registerType();
    // SmoothFollowBB, SmoothFollowBB1 and SmoothFollowCSharp are three separate classes;
    // registering one does not cover the others.
    SmoothFollowBB::registerType();
    SmoothFollowBB1::registerType();
    SmoothFollowCSharp::registerType();
    SmoothMouseLook::registerType();
    Smooth_Look_At::registerType();
    rotate_cam::registerType();
    // The flight classes, from Aircraft_Handle to speedometer.
    Aircraft_Handle::registerType();
    AltitudeReadout::registerType();
    AttitudePicture::registerType();
    BlastExplosion::registerType();
    FuelHandling::registerType();
    Fuel_count_down::registerType();
    GroundShadow::registerType();
    HeliController::registerType();
    HeliGhumayoo::registerType();
    JoyBtns_On::registerType();
    // Two classes with similar names, each with its own call. The spelling has to match the class
    // declaration exactly, so a rename must change the header and this line together.
    RotateProperller::registerType();
    Rotate_propeller_new::registerType();
    Yoke::registerType();
    chk_collider::registerType();
    collisionDetect::registerType();
    plane_activator::registerType();
    rayCast::registerType();
    speedometer::registerType();
    // The menu classes, from BackKeyButton to unlocking_trainny.
    BackKeyButton::registerType();
    BuyPriceLabel::registerType();
    GameSplash_AP::registerType();
    LoadFailNotice::registerType();
    LoadingSplash::registerType();
    Loadings::registerType();
    MainMenuManager_AP::registerType();
    Menu_Manager::registerType();
    RecueLevelSelect::registerType();
    Rescue::registerType();
    // The _AP and _trainny variants are classes of their own, as are unlocking and
    // unlocking_trainny below, so each keeps its own line.
    levelslect_AP::registerType();
    levelslect_trainny::registerType();
    sliderMgr::registerType();
    unlocking::registerType();
    unlocking_trainny::registerType();
    // The mission classes, the longest group, running down to triggerEnterRing.
    ArrowLine1::registerType();
    // ArrowMoving and Arrowmovement are easy to take for one another, but they are two classes
    // from two headers.
    ArrowMoving::registerType();
    Arrowmovement::registerType();
    ButtonTrigger::registerType();
    ClassicAircraft::registerType();
    ClassicUnlock::registerType();
    Destroyer::registerType();
    Destruct::registerType();
    EntryFeeGate::registerType();
    FlightMap::registerType();
    FlightRecorder::registerType();
    Follow_Checkpoints::registerType();
    GameManager_AP::registerType();
    HandScripts::registerType();
    // Fuel classes are split over two groups: this one comes from the mission folder, FuelHandling
    // and Fuel_count_down from flight.
    FuelGaugeNow::registerType();
    HiddenOnLevelEnd::registerType();
    LandingZoneMarks::registerType();
    OneTimeButton::registerType();
    LevelCompRecue::registerType();
    LevelUnlocked::registerType();
    MissionGroups::registerType();
    // Levelcomplete, Levelcomplete_trainny and the earlier LevelCompRecue are registered
    // separately.
    Levelcomplete::registerType();
    Levelcomplete_trainny::registerType();
    Lvl5Scripts::registerType();
    ObjectOn::registerType();
    RotateCheckpoint::registerType();
    RouteLine::registerType();
    RoutePointer::registerType();
    SingleCalled::registerType();
    StoryCompletion::registerType();
    Thunder::registerType();
    Thunder2::registerType();
    animateArrow::registerType();
    city::registerType();
    // Stands apart from the other capitalised names, so search for it by name before adding a line
    // for it.
    EnterCalls::registerType();
    // destroyThis and destroy_this differ only in how the name is written, yet they are distinct
    // classes with distinct headers. Neither line is a repeat of the other.
    destroyThis::registerType();
    destroy_this::registerType();
    disable_this::registerType();
    indictorDir::registerType();
    objectives::registerType();
    objectives_trainny::registerType();
    segal_mov::registerType();
    triggerEnterRing::registerType();
    // The scenery classes, down to staring_rotation.
    AircraftControl::registerType();
    Device_Size::registerType();
    FPS60::registerType();
    GlobalObjectFogController::registerType();
    HaloMaker::registerType();
    HangarGateControl::registerType();
    LightOutIn::registerType();
    MovingTextures::registerType();
    MovingTextures_AP::registerType();
    ObjectFogController::registerType();
    // Rotate1 to Rotate7 are seven independent types, not instances of one, so each number needs
    // its own call.
    Rotate1::registerType();
    Rotate2::registerType();
    Rotate3::registerType();
    Rotate4::registerType();
    Rotate5::registerType();
    Rotate6::registerType();
    Rotate7::registerType();
    TerrainGround::registerType();
    Translate::registerType();
    blink::registerType();
    // Also separate from the numbered Rotate classes above and from rotate_cam in the camera
    // group.
    rotate_me::registerType();
    staring_rotation::registerType();
    // The store classes close the list, so every registration above has returned by the time they
    // run.
    Store_Manager::registerType();
    StoreChoice::registerType();
}

}  // namespace sky
