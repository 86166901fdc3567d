#!/usr/bin/env python3
"""A flood of strangers on the remote's port, on loopback from many of its addresses
(127.1.x.y, 127.2.x.y, 127.3.x.y stand for other devices), while a test phone from 127.0.0.1
pairs and plays. For SECONDS it keeps trying to hold, at once:

  - 1100 bare connections that send nothing (20 from each of 55 addresses),
  - 200 slow clients sending their request a byte a second (4 from each of 50 addresses),
  - 200 WebSockets that open with the page's Origin and say nothing (4 from each of 50),

each opened again a second after the program closed it. Meanwhile, one step at a time as the
shell test asks (files in WORK, as the page tests do), the phone asks to pair, waits for the
host, moves slot 0 by two, and follows the clock. At the end it writes WORK/flood.json: what
the flood opened and held, and the clocks the phone saw with the times it saw them.

    remote_load.py PORT SECONDS WORK"""
import asyncio
import json
import os
import resource
import sys
import time

import websockets

PORT, SECONDS, WORK = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
ORIGIN = "http://127.0.0.1:%d" % PORT
HANDSHAKE = ("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nOrigin: %s\r\nUpgrade: websocket\r\n"
             "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
             "Sec-WebSocket-Version: 13\r\n\r\n" % (PORT, ORIGIN)).encode()
REQUEST = b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"

stats = {"opened": 0, "refused": 0, "closed_by_program": 0, "upgraded": 0, "held_most": 0,
         "answered_408": 0}
held = 0
clocks = []  # [seconds since the flood began, the clock the phone was shown]
began = time.monotonic()


def answer(name, text="ok"):
    with open(os.path.join(WORK, name + ".tmp"), "w") as f:
        f.write(text)
    os.rename(os.path.join(WORK, name + ".tmp"), os.path.join(WORK, name))


def failed(text):
    answer("failed", "FAIL: " + text)


async def await_step(name, seconds=60):
    end = time.monotonic() + seconds
    while not os.path.exists(os.path.join(WORK, name)):
        if time.monotonic() > end:
            raise RuntimeError("the step " + name + " never came")
        await asyncio.sleep(0.05)


async def stranger(kind, address, end):
    """One connection of the flood, opened again whenever the program lets it go."""
    global held
    while time.monotonic() < end:
        try:
            reader, writer = await asyncio.wait_for(
                asyncio.open_connection("127.0.0.1", PORT, local_addr=(address, 0)), 3)
        except (OSError, asyncio.TimeoutError):
            stats["refused"] += 1
            await asyncio.sleep(1)
            continue
        stats["opened"] += 1
        held += 1
        stats["held_most"] = max(stats["held_most"], held)
        try:
            if kind == "silent":
                writer.write(HANDSHAKE)
                head = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), end - time.monotonic())
                if head.startswith(b"HTTP/1.1 101 "):
                    stats["upgraded"] += 1
            elif kind == "slow":
                for byte in REQUEST:
                    writer.write(bytes([byte]))
                    await writer.drain()
                    try:
                        data = await asyncio.wait_for(reader.read(4096), 1)
                    except asyncio.TimeoutError:
                        continue
                    stats["answered_408"] += data.startswith(b"HTTP/1.1 408 ")
                    break  # answered, or closed
            # Held until the program closes it or the flood is over; what comes is read.
            while time.monotonic() < end:
                data = await asyncio.wait_for(reader.read(65536), max(0.01, end - time.monotonic()))
                if not data:
                    stats["closed_by_program"] += 1
                    break
        except asyncio.TimeoutError:
            pass  # the flood is over
        except (asyncio.IncompleteReadError, OSError):
            stats["closed_by_program"] += 1  # closed or reset while a request went out
        held -= 1
        writer.close()
        await asyncio.sleep(1)


async def phone(end):
    await asyncio.sleep(3)  # the flood under way: the phone's page connects in it
    asked = time.monotonic()
    async with websockets.connect("ws://127.0.0.1:%d/ws" % PORT, origin=ORIGIN,
                                  open_timeout=10, ping_interval=None) as socket:
        await socket.send(json.dumps({"pair": "Телефон учителя"}))
        async def next_with(key, seconds=10):
            limit = time.monotonic() + seconds
            while True:
                message = json.loads(await asyncio.wait_for(socket.recv(), limit - time.monotonic()))
                if "state" in message:
                    clocks.append([round(time.monotonic() - began, 2), message["state"]["clock"]])
                if key in message:
                    return message
        if (await next_with("pairing"))["pairing"] != "waiting":
            raise RuntimeError("the phone's request is not waiting")
        stats["phone_waiting_after"] = round(time.monotonic() - asked, 2)
        answer("asked")
        await await_step("allowed")
        await next_with("token")
        await next_with("state")
        await socket.send(json.dumps({"command": "move", "slot": 0, "steps": 2}))
        if (await next_with("verdict"))["verdict"] != "done":
            raise RuntimeError("the phone's move was refused")
        answer("moved")
        # The clock as the phone sees it, until the flood is over.
        while time.monotonic() < end:
            try:
                await next_with("state", max(0.1, end - time.monotonic()))
            except asyncio.TimeoutError:
                break


async def main():
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    if hard < 1700:
        raise RuntimeError("the flood needs 1700 open files, the hard limit is %d" % hard)
    end = began + SECONDS
    tasks = []
    for i in range(1100):
        tasks.append(stranger("bare", "127.1.%d.%d" % (i // 20 // 250, 1 + i // 20 % 250), end))
    for i in range(200):
        tasks.append(stranger("slow", "127.2.0.%d" % (1 + i // 4), end))
    for i in range(200):
        tasks.append(stranger("silent", "127.3.0.%d" % (1 + i // 4), end))
    flood = asyncio.gather(*tasks)
    try:
        await phone(end)
    finally:
        await flood
    with open(os.path.join(WORK, "flood.json"), "w") as f:
        json.dump({"stats": stats, "clocks": clocks, "seconds": SECONDS}, f)
    answer("flood_over")


try:
    asyncio.run(main())
except Exception as error:  # the shell test reports it
    failed("%s: %s" % (type(error).__name__, error))
    sys.exit(1)
