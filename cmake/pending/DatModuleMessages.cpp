// Stands in for the filing of messages and broadcasts until it is written: they are counted, not kept.
#include "Modules/DatModule.h"

int DatModule::processMessages(JsonBox::Array newMessages)
{
    return int(newMessages.size());
}

int DatModule::processBroadcasts(const JsonBox::Array& newBroadcasts)
{
    return int(newBroadcasts.size());
}
