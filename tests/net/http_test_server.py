# Loopback HTTP server for the HTTP client tests: prints its port, then serves
# until it is killed or its lifetime (first argument, seconds) is over.
import http.server
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, headers=()):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path
        if path.startswith("http://"):
            # A request meant for another host: this server stands in as its proxy.
            self.reply(200, ("proxied " + path).encode())
        elif path.startswith("/text"):
            # Echoes the request line's path and one header, so escaping shows.
            body = ("path=" + path + "\nx-test=" + str(self.headers.get("X-Test")) + "\n").encode()
            self.reply(200, body)
        elif path == "/slow":
            time.sleep(3)
            self.reply(200, b"too late")
        elif path.startswith("/big/"):
            self.reply(200, b"x" * int(path[5:]))
        elif path == "/bigchunked":
            # No length announced: the cap must stop the reply while it streams.
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            for _ in range(64):
                self.wfile.write(b"y" * 65536)
            self.close_connection = True
        elif path == "/missing":
            self.reply(404, b"no such page")
        elif path == "/to-file":
            self.reply(302, b"", [("Location", "file:///etc/passwd")])
        elif path == "/to-text":
            self.reply(302, b"", [("Location", "/text?redirected=1")])
        else:
            self.reply(500, b"unknown")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        # The reply carries the content type line, then the raw body received.
        head = ("Content-Type: " + str(self.headers.get("Content-Type")) + "\n").encode()
        self.reply(200, head + body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that hang up early (time-outs, size caps) are part of the tests.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    lifetime = float(sys.argv[1]) if len(sys.argv) > 1 else 120.0
    server = Server(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    threading.Timer(lifetime, server.shutdown).start()
    server.serve_forever()


main()
