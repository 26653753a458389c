"""HTTP and WebSocket servers that we did not write, for the network clients' tests.

Usage: net_peer.py FOLDER. Writes FOLDER/cert.pem (self-signed, for "localhost" only), prints its ports as one
line of JSON, and serves until standard input ends.
"""

import asyncio
import email
import http
import http.server
import json
import logging
import os
import socket
import ssl
import subprocess
import sys
import threading
import time

import websockets


class Pages(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *_):
        pass

    def reply(self, status, body=b"", headers=(), length=None):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", length or len(body))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path.startswith("/echo"):
            seen = [("Seen-" + name, value) for name, value in self.headers.items()]
            line = [("Seen", f"{self.command} {self.path}"), ("Seen", "again"), ("Port", self.client_address[1])]
            self.reply(200, body, seen + line)
        elif self.path == "/form":
            head = f"Content-Type: {self.headers['Content-Type']}\r\n\r\n".encode()
            (part,) = email.message_from_bytes(head + body).get_payload()
            names = f"{part.get_param('name', header='Content-Disposition')} {part.get_filename()} "
            self.reply(200, (names + part["Content-Type"] + " ").encode() + part.get_payload(decode=True))
        elif self.path == "/login":
            self.reply(302, b"moved", [("Set-Cookie", "id=7"), ("Location", "/echo")])
        elif self.path == "/to-file":
            self.reply(302, headers=[("Location", "file:///etc/passwd")])
        elif self.path == "/cut":
            self.reply(200, b"half", length=8)
            self.close_connection = True
        elif self.path == "/slow":
            time.sleep(60)
        else:
            self.reply(404, b"nothing here")

    do_POST = do_GET


class QuietServer(http.server.ThreadingHTTPServer):
    def handle_error(self, *_):
        pass


def serve_pages(tls):
    server = QuietServer(("127.0.0.1", 0), Pages)
    if tls:
        server.socket = tls.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


last_words = asyncio.Queue()


async def talk(client):
    if client.path == "/close":
        await client.close(4001, "bye")
    elif client.path == "/drop":
        await client.recv()
        client.transport.abort()
    elif client.path == "/deaf":
        client.transport.pause_reading()
        await asyncio.sleep(60)
    elif client.path == "/listen":
        heard = b"".join([message async for message in client])
        last_words.put_nowait(f"{heard.decode()} {client.close_code}")
    elif client.path == "/report":
        await client.send(await last_words.get())
    else:
        await client.send(f"{client.path} {client.request_headers.get('Authorization')}")
        async for message in client:
            await client.send(message)


async def admit(path, _):
    return (http.HTTPStatus.UNAUTHORIZED, [], b"no") if path == "/refuse" else None


async def serve_sockets(tls):
    server = await websockets.serve(talk, "127.0.0.1", 0, ssl=tls, process_request=admit, ping_interval=None)
    return server.sockets[0].getsockname()[1]


async def main(folder):
    logging.disable()
    cert, key = f"{folder}/cert.pem", f"{folder}/key.pem"
    request = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -addext subjectAltName=DNS:localhost"
    subprocess.run([*request.split(), "-out", cert, "-keyout", key], check=True, capture_output=True)
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(cert, key)

    mute = socket.create_server(("127.0.0.1", 0))  # lets a client connect, and never says a word
    shut = socket.socket()  # keeps a port on which nobody listens
    shut.bind(("127.0.0.1", 0))
    ports = {
        "http": serve_pages(None),
        "https": serve_pages(tls),
        "ws": await serve_sockets(None),
        "wss": await serve_sockets(tls),
        "mute": mute.getsockname()[1],
        "shut": shut.getsockname()[1],
    }
    print(json.dumps(ports), flush=True)
    await asyncio.to_thread(sys.stdin.read)
    os._exit(0)


asyncio.run(main(sys.argv[1]))
