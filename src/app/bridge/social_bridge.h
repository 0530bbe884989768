#pragma once

namespace curtain {

/// Registers the game with the sharing service, under the accounts of the "social" settings.
void startSocialService();

} // namespace curtain
