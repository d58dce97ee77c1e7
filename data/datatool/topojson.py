"""Reading TopoJSON: quantised, delta-encoded arcs shared by the polygons that use them."""


def decode_arcs(topology):
    """Every arc as a list of (longitude, latitude) in degrees."""
    transform = topology.get("transform")
    arcs = []
    for arc in topology["arcs"]:
        if transform:
            (sx, sy), (tx, ty) = transform["scale"], transform["translate"]
            x = y = 0
            points = []
            for dx, dy in arc:
                x += dx
                y += dy
                points.append((x * sx + tx, y * sy + ty))
        else:
            points = [(p[0], p[1]) for p in arc]
        arcs.append(points)
    return arcs


def arc_index(reference):
    """An arc reference's index; a negative reference (~i) names arc i walked backwards."""
    return reference if reference >= 0 else ~reference


def rings(geometry):
    """The rings of a Polygon or MultiPolygon geometry, each a list of arc references."""
    if geometry.get("type") == "Polygon":
        return list(geometry["arcs"])
    if geometry.get("type") == "MultiPolygon":
        return [ring for polygon in geometry["arcs"] for ring in polygon]
    return []


def ring_points(ring, arcs):
    """The points of a ring, its arcs joined end to start (shared end points once)."""
    points = []
    for reference in ring:
        arc = arcs[arc_index(reference)]
        if reference < 0:
            arc = arc[::-1]
        points.extend(arc if not points else arc[1:])
    return points


def shared_arcs(collection):
    """Indexes of the arcs that two different geometries of a collection use: their borders."""
    users = {}
    for number, geometry in enumerate(collection["geometries"]):
        for ring in rings(geometry):
            for reference in ring:
                users.setdefault(arc_index(reference), set()).add(number)
    return sorted(index for index, who in users.items() if len(who) > 1)
