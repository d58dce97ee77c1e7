# Loopback HTTP server for the HTTP client and sharing tests: prints its port, then
# serves until it is killed or its lifetime (first argument, seconds) is over.
#
# With a folder as second argument it also stands in for the sharing server, one
# scenario per sub-folder S of that folder, at the base address /s/S:
#   POST /s/S/up/up.php   stores the multipart part "file" as S/uploaded.bin (its file
#                         name in S/uploaded.name, its type in S/uploaded.type) and
#                         answers with the bytes of S/list (empty when missing)
#   GET  /s/S/down/NAME   answers with S/files/NAME (404 when missing); each request
#                         line's path is appended to S/requests
# Scenario and file names choose misbehaviour: a scenario starting "slowlist" answers
# the post after 3 s, "truncatedlist" announces more than it sends and hangs up,
# "hugelist" answers 2 MiB, "errorlist" answers status 500; a file name starting
# "slow" is served after 3 s, "truncated" announces more than it sends.
import http.server
import os
import sys
import threading
import time
import urllib.parse

SHARING_ROOT = None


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

    def truncated(self, body):
        # Announces more than it sends, then hangs up.
        self.send_response(200)
        self.send_header("Content-Length", str(len(body) + 100))
        self.end_headers()
        self.wfile.write(body[: len(body) // 2])
        self.wfile.flush()
        self.close_connection = True

    def scenario(self):
        # "/s/S/rest" -> (folder of S, "/rest"); None for other paths.
        parts = self.path.split("/", 3)
        if SHARING_ROOT is None or len(parts) < 4 or parts[1] != "s" or not parts[2] or "." in parts[2]:
            return None
        return os.path.join(SHARING_ROOT, parts[2]), parts[2], "/" + parts[3]

    def sharing_get(self, folder, rest):
        with open(os.path.join(folder, "requests"), "a") as log:
            log.write(rest + "\n")
        if not rest.startswith("/down/"):
            self.reply(404, b"")
            return
        name = urllib.parse.unquote_to_bytes(rest[len("/down/"):]).decode("latin-1")
        path = os.path.join(folder, "files", name)
        if "/" in name or not os.path.isfile(path):
            self.reply(404, b"no such file")
            return
        with open(path, "rb") as f:
            body = f.read()
        if name.startswith("slow"):
            time.sleep(3)
        if name.startswith("truncated"):
            self.truncated(body)
        else:
            self.reply(200, body)

    def sharing_post(self, folder, name, rest, body):
        if rest != "/up/up.php":
            self.reply(404, b"")
            return
        content_type = str(self.headers.get("Content-Type"))
        boundary = content_type.split("boundary=", 1)[-1].strip('"').encode()
        for part in body.split(b"--" + boundary):
            head, _, data = part.partition(b"\r\n\r\n")
            if b'name="file"' not in head:
                continue
            headers = head.decode("latin-1")
            with open(os.path.join(folder, "uploaded.bin"), "wb") as f:
                f.write(data[:-2] if data.endswith(b"\r\n") else data)
            with open(os.path.join(folder, "uploaded.name"), "w") as f:
                f.write(headers.split('filename="', 1)[-1].split('"', 1)[0] if "filename=" in headers else "")
            with open(os.path.join(folder, "uploaded.type"), "w") as f:
                f.write(headers.split("Content-Type:", 1)[-1].strip() if "Content-Type:" in headers else "")
        list_path = os.path.join(folder, "list")
        names = b""
        if os.path.isfile(list_path):
            with open(list_path, "rb") as f:
                names = f.read()
        if name.startswith("slowlist"):
            time.sleep(3)
            self.reply(200, names)
        elif name.startswith("truncatedlist"):
            self.truncated(names)
        elif name.startswith("hugelist"):
            self.reply(200, b"a<br>" * (2 * 1024 * 1024 // 5))
        elif name.startswith("errorlist"):
            self.reply(500, names)
        else:
            self.reply(200, names)

    def do_GET(self):
        path = self.path
        sharing = self.scenario()
        if sharing:
            self.sharing_get(sharing[0], sharing[2])
        elif path.startswith("http://"):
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
        sharing = self.scenario()
        if sharing:
            self.sharing_post(sharing[0], sharing[1], sharing[2], body)
            return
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
    global SHARING_ROOT
    lifetime = float(sys.argv[1]) if len(sys.argv) > 1 else 120.0
    if len(sys.argv) > 2:
        SHARING_ROOT = sys.argv[2]
    server = Server(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    threading.Timer(lifetime, server.shutdown).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
