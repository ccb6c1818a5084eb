{
  "nextNodeSfx": "sfx_click.mp3",
  "creatorPriority": -601,
  "initSprites": [
    {"frameName": "storyBoxSmall.png", "x": -8, "y": 8, "anchorX": 1, "anchorY": 0, "relativeType": 2},
    {"frameName": "girl.png", "x": -88, "y": 0, "anchorY": 0, "relativeType": 2, "scaleX": 0.65, "scaleY": 0.65, "isFlipX": 1}
  ],
  "talkNodes": [
    {"content": {"content": "我们已经摸到前哨附近了。\n开火之前，先看看战况吧。",
                 "x": -668, "y": 104, "anchorX": 0, "anchorY": 1, "relativeType": 2},
     "name": {"content": "副官", "x": -668, "y": 126, "anchorX": 0, "relativeType": 2, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "左上角是我方的指挥官，\n也就是您。",
                 "x": -668, "y": 104, "anchorX": 0, "anchorY": 1, "relativeType": 2},
     "name": {"content": "副官", "x": -668, "y": 126, "anchorX": 0, "relativeType": 2, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "右上角是敌方的守将。\n看样子，他还没发现我们。",
                 "x": -668, "y": 104, "anchorX": 0, "anchorY": 1, "relativeType": 2},
     "name": {"content": "副官", "x": -668, "y": 126, "anchorX": 0, "relativeType": 2, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "右边是这一仗能缴获的战利品：\n石油、钢铁、荣誉和战斗力。",
                 "x": -668, "y": 104, "anchorX": 0, "anchorY": 1, "relativeType": 2},
     "name": {"content": "副官", "x": -668, "y": 126, "anchorX": 0, "relativeType": 2, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "左边是战果。\n摧毁的建筑越多，得到的星星越多。",
                 "x": -668, "y": 104, "anchorX": 0, "anchorY": 1, "relativeType": 2},
     "name": {"content": "副官", "x": -668, "y": 126, "anchorX": 0, "relativeType": 2, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "箭头指着的就是敌军的主基地。\n只要摧毁它，我们就赢了！",
                 "x": -668, "y": 104, "anchorX": 0, "anchorY": 1, "relativeType": 2},
     "name": {"content": "副官", "x": -668, "y": 126, "anchorX": 0, "relativeType": 2, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "部队只能在防线外的空地登场，\n每派一个都要消耗石油。",
                 "x": -668, "y": 104, "anchorX": 0, "anchorY": 1, "relativeType": 2},
     "name": {"content": "副官", "x": -668, "y": 126, "anchorX": 0, "relativeType": 2, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "步枪兵已经就位。\n点击地上的光圈，派他们上场！",
                 "x": -668, "y": 104, "anchorX": 0, "anchorY": 1, "relativeType": 2},
     "name": {"content": "副官", "x": -668, "y": 126, "anchorX": 0, "relativeType": 2, "size": 26, "r": 255, "g": 200, "b": 60}}
  ]
}
