#include "AudioTrackHeaderView.h"

namespace Vantrel {

AudioTrackHeaderView::~AudioTrackHeaderView() = default;

void AudioTrackHeaderView::StartNameEdit(std::int32_t) {}

void AudioTrackHeaderView::UpdateMuteButton(bool) {}

void AudioTrackHeaderView::ResetNarrationButton() {}

}  // namespace Vantrel
