/*
 * Ties the command names of the panel's menu resources to numeric ids and hands the pairs to ZAF.
 * One constant table feeds both the accessor and the registration, so the two cannot disagree.
 * CreateModule runs the registration while it builds the module.
 */
#include "MenuCommandIDs.h"
#include "ModuleExports.h"

namespace Vantrel {
namespace {

// Table order is registration order and does not follow the ids: fade-in audio (5211) stands
// before fade-in video (5210), and the thumbnail modes run 5225, 5228, 5227, 5226. Match an id to
// its name, not to its neighbours.
constexpr MenuCommandName kMenuCommandNames[] = {
    {L"kResTLDeleteAudioCommand", 5188},
    {L"kResTLDeleteVideoCommand", 5189},
    {L"kResTLReplaceClipFromMossaryCommand", 5193},
    {L"kResTLReplaceClipFromMediaWindowCommand", 5194},
    {L"kResTLFadeInAudioCommand", 5211},
    {L"kResTLFadeInVideoCommand", 5210},
    {L"kResTLFadeInAudioAndVideoCommand", 5212},
    {L"kResTLFadeOutAudioCommand", 5214},
    {L"kResTLFadeOutVideoCommand", 5213},
    {L"kResTLFadeOutAudioAndVideoCommand", 5215},
    {L"kResTLFadeInOutAudioCommand", 5216},
    {L"kResTLFadeInOutVideoCommand", 5217},
    {L"kResTLFadeInOutAudioAndVideoCommand", 5218},
    {L"kResTLApplyAutokeyerCommand", 5223},
    {L"kResTLApplyAutoFixCommand", 5522},
    {L"kResTLRotateLeftCommand", 5811},
    {L"kResTLRotateRightCommand", 5812},
    {L"kResTLTrackSizeSmallCommand", 5142},
    {L"kResTLTrackSizeMediumCommand", 5143},
    {L"kResTLTrackSizeLargeCommand", 5144},
    {L"kResTLClearDVDMarkerAtCursorCommand", 5222},
    {L"kResTLClearSeqMarkerAtCursorCommand", 5221},
    {L"kResTLInterpolationLinearCommand", 5201},
    {L"kResTLInterpolationBezierCommand", 5202},
    {L"kResTLInterpolationAutoBezierCommand", 5203},
    {L"kResTLInterpolationContinuousBezierCommand", 5204},
    {L"kResTLInterpolationHoldCommand", 5205},
    {L"kResTLInterpolationEaseInCommand", 5206},
    {L"kResTLInterpolationEaseOutCommand", 5207},
    {L"kResTLInterpolationDeleteCommand", 5208},
    {L"kResTLTrackViewShowNoWaveCommand", 5197},
    {L"kResTLTrackViewShowHalfWaveCommand", 5198},
    {L"kResTLTrackViewShowFullWaveCommand", 5199},
    {L"kResTLTrackViewShowNoThumbnailsCommand", 5225},
    {L"kResTLTrackViewShowOneThumbnailCommand", 5228},
    {L"kResTLTrackViewShowTwoThumbnailsCommand", 5227},
    {L"kResTLTrackViewShowAllThumbnailsCommand", 5226},
    {L"kResTLBreakApartTessoloCommand", 5524},
};

}  // namespace

// The span refers to the static table itself, so callers free nothing and may keep it only while
// the library is loaded.
std::span<const MenuCommandName> MenuCommandNames() { return kMenuCommandNames; }

void RegisterMenuCommandIDs() {
    // An exception from one registration ends the loop and leaves the earlier entries registered.
    for (const auto& entry : kMenuCommandNames) ZAF::RegisterCommandID(entry.name, entry.id);
}

}  // namespace Vantrel
