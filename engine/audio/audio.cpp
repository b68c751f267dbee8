/*
 * Falls back on one shared silent Audio when nothing stands in for it.
 */
#include "engine/audio/audio.h"

namespace Zel::Engine {

Audio& Audio::Get()
{
    static Audio silence;
    return StandIn<Audio>::GetOr(silence);
}

} // namespace Zel::Engine
