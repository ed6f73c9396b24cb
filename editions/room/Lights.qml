import Vandelix.Engine

// The paper lanterns. Their light is baked into the walls.
GltfModel { source: "Static"; part: "Lights" }
