# Loopback stand-in for the photo site: prints its port, then serves search pages and
# pictures until it is killed or its lifetime is over.
#
#   photo_test_server.py <picture folder> [lifetime seconds]
#
# GET /search/photo.search?q=<registration> answers by the registration (see PAGES);
# GET /aviation-photos/<name> serves <picture folder>/<name>, or special pictures;
# GET /requests lists the search requests received so far, one raw path a line.
import http.server
import os
import sys
import threading
import time
import urllib.parse

# The loopback server class of the HTTP client's tests: threads, quiet about clients
# that hang up early (time-outs, size caps, cancelled searches).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "net"))
from http_test_server import Server  # noqa: E402

REQUESTS = []
LOCK = threading.Lock()


def pages(base):
    store = base + "/aviation-photos/"
    return {
        "G-ABCD": ("<html><body><p>Two photos</p><a href='/x'><img src='" + store + "red.jpg'></a>"
                   "<img src=\"" + store + "blue.jpg\"><img src='" + store + "green.jpg'></body></html>"),
        "ONE": "<html>only <img src='" + store + "blue.jpg'> here</html>",
        "NONE": "<html><body>No photos of this one.</body></html>",
        # Markup and a quote injected into the picture address, then a usable one.
        "HOSTILE": ("<script>alert('x')</script>" + store + "red\"><script>evil()</script><a href=\"file:///etc/passwd\">.jpg"
                    " and " + store + "blue.jpg<script>more()</script>"),
        "BOMB": "<html><img src='" + store + "bomb.jpg'></html>",
        "NOTPIC": "<html><img src='" + store + "page.jpg'></html>",
    }


def jpeg_bomb():
    # A JPEG header that declares 60000 x 60000 pixels and nothing worth decoding.
    sof = b"\xff\xc0\x00\x11\x08" + (60000).to_bytes(2, "big") + (60000).to_bytes(2, "big") + b"\x03" + b"\x00" * 9
    return b"\xff\xd8" + sof + b"\xff\xd9"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, content_type="text/html"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def base(self):
        return "http://127.0.0.1:%d" % self.server.server_address[1]

    def do_GET(self):
        path = self.path
        if path == "/requests":
            with LOCK:
                text = "".join(p + "\n" for p in REQUESTS)
            self.reply(200, text.encode(), "text/plain")
        elif path.startswith("/search/photo.search?q="):
            with LOCK:
                REQUESTS.append(path)
            registration = urllib.parse.unquote(path[len("/search/photo.search?q="):])
            if registration == "HUGE":
                self.reply(200, b"<html>" + b"x" * (5 * 1024 * 1024) + b"</html>")
            elif registration == "SLOW":
                time.sleep(30)
                self.reply(200, b"too late")
            else:
                page = pages(self.base()).get(registration, "<html>nothing</html>")
                self.reply(200, page.encode())
        elif path.startswith("/aviation-photos/"):
            name = path[len("/aviation-photos/"):]
            if name == "bomb.jpg":
                self.reply(200, jpeg_bomb(), "image/jpeg")
            elif name == "page.jpg":
                self.reply(200, b"<html><script>not a picture</script></html>", "image/jpeg")
            elif "/" in name or ".." in name or not os.path.isfile(os.path.join(self.server.folder, name)):
                self.reply(404, b"no such picture")
            else:
                with open(os.path.join(self.server.folder, name), "rb") as f:
                    self.reply(200, f.read(), "image/jpeg")
        else:
            self.reply(404, b"unknown")


def main():
    folder = sys.argv[1]
    lifetime = float(sys.argv[2]) if len(sys.argv) > 2 else 120.0
    server = Server(("127.0.0.1", 0), Handler)
    server.folder = folder
    print(server.server_address[1], flush=True)
    threading.Timer(lifetime, server.shutdown).start()
    server.serve_forever()


main()
