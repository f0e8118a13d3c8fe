#pragma once

namespace sky {

/// Registers AudioSource and AudioListener with the type registry; harmless to call again.
void registerAudioTypes();

}  // namespace sky
