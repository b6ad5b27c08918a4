#pragma once

namespace Vantrel {

// The process-wide cache of thumbnail and waveform requests of the content views.
void InitMediaRequests();
// Ends every request and forgets the cache; the next request starts it again.
void ShutdownMediaRequests();
bool AreMediaRequestsInitialised();

}  // namespace Vantrel
