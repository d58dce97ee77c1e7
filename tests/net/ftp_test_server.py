# Loopback FTP server for the uploader tests (python3-pyftpdlib): prints its port,
# then serves the folder given as second argument until it is killed or its
# lifetime (first argument, seconds) is over.
#
# Users, all with the password "secret" (any other password is refused):
#   tester    writes into the folder
#   failend   the server takes the bytes, then refuses the file ("451")
#   stall     the server never answers the STOR command
#   stallend  the server takes the bytes and never sends the final reply
#   stalldata the server opens the transfer and never reads a byte of it, nor
#             closes it when the control connection ends
# Each finished upload appends "<user> <TYPE> <file name>" to ".transfers" in
# the folder, so tests see which transfer type the client chose.
import logging
import os
import sys
import signal

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.log import config_logging, logger
from pyftpdlib.servers import FTPServer

USERS = ("tester", "failend", "stall", "stallend", "stalldata")


# The data connections of "stalldata", kept open for the server's lifetime: a hung
# server does not close them when the client ends the control connection.
STALLED = []


class TestDTPHandler(DTPHandler):
    def enable_receiving(self, type, cmd):
        super().enable_receiving(type, cmd)
        if self.cmd_channel.username == "stalldata":
            # Watched for nothing: the bytes pile up in the buffers until the client's writes block.
            self.modify_ioloop_events(0)
            STALLED.append(self.socket.dup())

    def handle_close(self):
        user = self.cmd_channel.username
        if self.receive and not self._closed and user in ("failend", "stallend"):
            self.transfer_finished = False
            self._resp = ("451 Requested action aborted: local error.", logger.warning) if user == "failend" else None
            self.close()
            return
        super().handle_close()


class TestFTPHandler(FTPHandler):
    dtp_handler = TestDTPHandler

    def ftp_STOR(self, file, mode="w"):
        if self.username == "stall":
            return None
        return super().ftp_STOR(file, mode)

    def on_file_received(self, file):
        with open(os.path.join(self.authorizer.root, ".transfers"), "a") as log:
            log.write("%s %s %s\n" % (self.username, "I" if self._current_type == "i" else "A",
                                       os.path.basename(file)))


def main():
    lifetime = float(sys.argv[1])
    root = sys.argv[2]
    authorizer = DummyAuthorizer()
    for user in USERS:
        authorizer.add_user(user, "secret", root, perm="elradfmw")
    authorizer.root = root
    TestFTPHandler.authorizer = authorizer
    TestFTPHandler.passive_ports = None
    TestFTPHandler.timeout = 60
    # Clients that hang up mid-command are part of the tests: keep the server quiet.
    config_logging(level=logging.CRITICAL + 1)
    server = FTPServer(("127.0.0.1", 0), TestFTPHandler)
    print(server.socket.getsockname()[1], flush=True)
    # The default action of SIGALRM ends the process when the lifetime is over.
    signal.alarm(max(1, int(lifetime)))
    server.serve_forever(timeout=0.2, handle_exit=False)


main()
