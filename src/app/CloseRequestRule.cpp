// CloseRequestRule: what the program does with a close request (SIGTERM, SIGINT) at the moment it is seen.
#include "app/CloseRequestRule.h"

CloseRequestAnswer AnswerCloseRequest(const CloseRequestMoment& moment)
{
    // The construction waits (the update check, the port question, the receiver's
    // restart) only where nothing is half done; there is no window to close yet.
    if (!moment.windowBuilt)
        return CloseRequestAnswer::EndProgram;
    if (moment.inTick)
        return moment.waitingForReceiver ? CloseRequestAnswer::EndProgram : CloseRequestAnswer::Later;
    if (moment.modalDialogOpen)
        return CloseRequestAnswer::EndProgram;
    return CloseRequestAnswer::CloseWindow;
}
