/*
 * Converts holder captions to numbers and back through the platform's text rules, so every game
 * number is parsed on each read and replaced as text on each write.
 */
#include "game/holders.h"

#include "platform/base/number_rules.h"

namespace game {

std::int32_t caption_as_int32(const platform::Label& holder)
{
    return platform::text_to_int32(holder.caption());
}

double caption_as_double(const platform::Label& holder)
{
    return platform::text_to_double(holder.caption());
}

std::int32_t caption_as_rounded_int32(const platform::Label& holder)
{
    return platform::to_int32(caption_as_double(holder));
}

void write_caption(platform::Label& holder, std::int32_t value)
{
    holder.set_caption(platform::to_text(value));
}

void write_caption(platform::Label& holder, double value)
{
    holder.set_caption(platform::to_text(value));
}

}
