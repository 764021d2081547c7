#pragma once

namespace redoubt {

class BotBody;
class Object;

/// Gives a skeleton at rest its hit boxes, and the joints that hold them together when the bot falls.
void AddRagDoll(BotBody& bot, Object& skeleton);

} // namespace redoubt
